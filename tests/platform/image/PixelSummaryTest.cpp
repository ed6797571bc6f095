/*
 * Runs small RGBA pictures through summarize and compares its two independent flags, opaque and
 * oneColour, and the colour it reports. An empty picture counts as neither, and one colour may be
 * see-through: 9, 9, 9, 128 twice gives oneColour without opaque.
 */
#include <gtest/gtest.h>

#include "platform/image/PixelSummary.h"

namespace {

using platform::Picture;

TEST(PixelSummary, TellsOpaqueAndOneColourPicturesApart) {
  struct Case {
    const char* what;
    Picture picture;
    bool opaque, oneColour;
  };
  const Case cases[] = {
      {"empty", Picture{}, false, false},
      {"one black pixel", Picture{1, 1, {0, 0, 0, 255}}, true, true},
      {"black screen", Picture{2, 2, {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255}}, true, true},
      {"opaque, two colours", Picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}}, true, false},
      {"one see-through colour", Picture{2, 1, {9, 9, 9, 128, 9, 9, 9, 128}}, false, true},
      // The last pixel alone differs: the pass may not stop early on a picture still both.
      {"see-through at the very end", Picture{3, 1, {1, 2, 3, 255, 1, 2, 3, 255, 1, 2, 3, 0}}, false, false},
      {"colour differs at the end", Picture{3, 1, {1, 2, 3, 255, 1, 2, 3, 255, 1, 2, 4, 255}}, true, false},
  };
  for (const Case& c : cases) {
    const platform::PixelSummary summary = platform::summarize(c.picture);
    EXPECT_EQ(summary.opaque, c.opaque) << c.what;
    EXPECT_EQ(summary.oneColour, c.oneColour) << c.what;
    // The colour is compared only for one-colour pictures. This also keeps the empty picture out,
    // whose rgba has no first four bytes to read.
    if (c.oneColour)
      EXPECT_EQ(summary.colour, (std::array<std::uint8_t, 4>{c.picture.rgba[0], c.picture.rgba[1], c.picture.rgba[2],
                                                             c.picture.rgba[3]}))
          << c.what;
  }
}

}  // namespace
