/*
 * Compares the draw commands of two frames and checks which screen rectangles must be drawn again.
 * Each case turns the result into text, so the expected strings fix the order of the rectangles as
 * well as their sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/ChangedRegions.h"

namespace platform {
namespace {

constexpr SDL_Rect kScreen{0, 0, 100, 200};

DrawCommand copy(SDL_Rect dst, std::uint64_t picture, bool scaled = false) {
  return {
      .dst = dst, .picture = picture, .colour = {255, 255, 255, 255}, .blend = SDL_BLENDMODE_BLEND, .scaled = scaled};
}

const DrawCommand kBackground{.dst = {0, 0, 100, 200}, .picture = 1, .colour = {255, 255, 255, 255}};

// Keeps two results apart: no value means the whole screen must be redrawn, an empty list means
// nothing has to be.
std::string text(const std::optional<std::vector<SDL_Rect>>& regions) {
  if (!regions) return "whole";
  std::string out;
  for (const SDL_Rect& r : *regions) {
    if (!out.empty()) out += ' ';
    out += std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "x" + std::to_string(r.h);
  }
  return out.empty() ? "none" : out;
}

TEST(ChangedRegionsTest, OnlyWhatChangedCameOrWentIsDrawnAgain) {
  const DrawCommand star = copy({10, 10, 5, 5}, 2);
  const DrawCommand girl = copy({40, 50, 20, 100}, 3, true);
  DrawCommand faded = star;
  faded.colour.a = 128;
  DrawCommand masked = star;
  // The clip leaves only 2x2 pixels of the star, yet its full 5x5 is redrawn, since the pixels now
  // cut off must be cleared.
  masked.clip = SDL_Rect{0, 0, 12, 12};
  // Regions join the old and new places. In the overlap case the four squares span x 10 to 18 and
  // y 10 to 17, giving 10,10,8x7. In the last case the change spans 91x150, about 68% of the
  // 100x200 screen, and the answer is the whole screen; the girl's 20x100, a tenth of it, stays a
  // region.
  struct Case {
    const char* what;
    std::vector<DrawCommand> before, now;
    const char* regions;
  } cases[] = {
      {"a first frame", {}, {kBackground, star}, "whole"},
      {"nothing changed", {kBackground, star}, {kBackground, star}, "none"},
      {"a sprite moved: where it was and where it is",
       {kBackground, star},
       {kBackground, copy({30, 10, 5, 5}, 2)},
       "10,10,5x5 30,10,5x5"},
      {"a sprite faded", {kBackground, star}, {kBackground, faded}, "10,10,5x5"},
      {"another picture at the same place", {kBackground, star}, {kBackground, copy({10, 10, 5, 5}, 9)}, "10,10,5x5"},
      {"a sprite came in the middle", {kBackground, girl}, {kBackground, star, girl}, "10,10,5x5"},
      {"a sprite went", {kBackground, star, girl}, {kBackground, girl}, "10,10,5x5"},
      {"a mask cut it", {kBackground, star}, {kBackground, masked}, "10,10,5x5"},
      {"off the screen changes nothing",
       {kBackground, copy({-20, 0, 5, 5}, 2)},
       {kBackground, copy({-30, 0, 5, 5}, 2)},
       "none"},
      {"a change over a scaled copy takes all of it",
       {kBackground, girl, copy({45, 60, 4, 4}, 2)},
       {kBackground, girl, copy({46, 60, 4, 4}, 2)},
       "40,50,20x100"},
      {"a scaled copy that grew", {kBackground, girl}, {kBackground, copy({40, 48, 20, 102}, 3, true)}, "40,48,20x102"},
      {"rectangles that overlap become one",
       {kBackground, star, copy({12, 12, 5, 5}, 4)},
       {kBackground, copy({11, 10, 5, 5}, 2), copy({13, 12, 5, 5}, 4)},
       "10,10,8x7"},
      {"most of the screen changed",
       {kBackground, copy({0, 0, 90, 150}, 2)},
       {kBackground, copy({1, 0, 90, 150}, 2)},
       "whole"},
  };
  for (const Case& c : cases) EXPECT_EQ(text(changedRegions(c.before, c.now, kScreen)), c.regions) << c.what;
}

// A region never cuts a scaled copy, even when growing over one makes it touch another.
TEST(ChangedRegionsTest, GrowingOverOneScaledCopyTakesTheNextOneItTouches) {
  const DrawCommand left = copy({10, 10, 20, 20}, 2, true), right = copy({25, 25, 20, 20}, 3, true);
  // The small copy's old and new places join to 4,5,7x6, which touches only the left copy. Taking
  // that in gives 4,5,26x25, which now reaches x 30 and so overlaps the right copy starting at 25.
  // Taking that in too ends at 45,45, hence 41x40. One pass over the scaled copies is enough only
  // if it meets them in this order, so growing has to go on until nothing more is touched.
  auto regions = changedRegions({kBackground, left, right, copy({5, 5, 6, 6}, 4)},
                                {kBackground, left, right, copy({4, 5, 6, 6}, 4)}, kScreen);
  EXPECT_EQ(text(regions), "4,5,41x40");
}

}  // namespace
}  // namespace platform
