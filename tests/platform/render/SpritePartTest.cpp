#include <gtest/gtest.h>

#include <fstream>

#include "platform/image/Png.h"
#include "platform/io/TempFolder.h"
#include "platform/render/Sprite.h"

namespace platform {
namespace {

// A 4 x 3 picture whose pixel (x, y) has red x * 10 + 1 and green y * 10 + 1, so a cut shows
// which pixels it took.
Picture numbered(int width, int height) {
  Picture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      auto* p = &picture.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 10 + 1);
      p[1] = static_cast<std::uint8_t>(y * 10 + 1);
      p[3] = 255;
    }
  return picture;
}

// The picture's pixels as (x * 10 + 1, y * 10 + 1) pairs of the whole picture they came from.
std::vector<std::pair<int, int>> origins(const Picture& picture) {
  std::vector<std::pair<int, int>> out;
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4)
    out.emplace_back(picture.rgba[i] / 10, picture.rgba[i + 1] / 10);
  return out;
}

class SpritePartTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::vector<std::uint8_t> png = encodePng(numbered(4, 3));
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
  }
  // 4 x 3 pixels of content at (2, 1) on a 10 x 8 canvas, as a trimmed body-canvas piece.
  Sprite whole() const { return Sprite::fromFile("piece", file, {{10, 8}, {2, 1}, {4, 3}}); }

  const testing_support::TempFolder root;
  const std::filesystem::path file = root / "piece.png";
};

TEST_F(SpritePartTest, APartIsTheFrameAsACanvasWithTheContentThatLiesInIt) {
  using Origins = std::vector<std::pair<int, int>>;
  struct Case {
    const char* name;
    Rect frame;
    SpriteLayout layout;
    Origins pixels;  // which pixels of the whole picture it shows, rows top to bottom
  };
  for (const auto& c : std::vector<Case>{
           {"inside the content", {3, 2, 2, 2}, {{2, 2}, {0, 0}, {2, 2}}, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
           {"round the content's right half",
            {4, 0, 6, 8},
            {{6, 8}, {0, 1}, {2, 3}},
            {{2, 0}, {3, 0}, {2, 1}, {3, 1}, {2, 2}, {3, 2}}},
           {"over its top-left corner", {0, 0, 3, 2}, {{3, 2}, {2, 1}, {1, 1}}, {{0, 0}}},
           {"beside the content", {7, 0, 3, 8}, {{3, 8}, {0, 0}, {0, 0}}, {}},
       }) {
    const Sprite part = whole().part(c.frame);
    EXPECT_EQ(part.name(), "piece") << c.name;
    EXPECT_EQ(part.layout().canvas, c.layout.canvas) << c.name;
    EXPECT_EQ(part.layout().offset, c.layout.offset) << c.name;
    EXPECT_EQ(part.layout().size, c.layout.size) << c.name;
    EXPECT_EQ(origins(part.picture()), c.pixels) << c.name;
  }
}

TEST_F(SpritePartTest, AnEmptyFrameIsTheWholeSpriteAndACutLetsTheWholePictureGo) {
  const Sprite piece = whole();
  EXPECT_TRUE(piece.part({}) == piece);
  EXPECT_TRUE(piece.part({3, 2, 0, 5}) == piece);

  const Sprite part = piece.part({3, 2, 2, 2});
  EXPECT_EQ(part.picture().width, 2);
  // The whole picture was decoded for the cut alone: it is read again when asked for.
  std::filesystem::remove(file);
  EXPECT_THROW(piece.picture(), std::exception);

  // A whole picture that was already decoded stays decoded.
  SetUp();
  piece.decode();
  EXPECT_EQ(piece.part({2, 1, 1, 1}).picture().width, 1);
  std::filesystem::remove(file);
  EXPECT_EQ(piece.picture().width, 4);
}

// The renderer takes a part's opacity and single colour from its summary, as a whole
// sprite's: a part found neither would be blended and copied where one fill would do.
TEST_F(SpritePartTest, APartIsSummarizedByTheAlphaAndColourOfItsOwnPixels) {
  Picture halfClear = numbered(4, 3);
  for (std::size_t i = 3; i < halfClear.rgba.size(); i += 8) halfClear.rgba[i] = 0;
  Picture plain{4, 3, std::vector<std::uint8_t>(4 * 3 * 4, 255)};
  struct Case {
    const char* name;
    Picture picture;
    Rect frame;
    bool opaque, oneColour;
  };
  for (auto& c : std::vector<Case>{
           {"an opaque picture in many colours", numbered(4, 3), {1, 0, 2, 2}, true, false},
           {"a plain white picture", plain, {0, 1, 3, 2}, true, true},
           {"every other pixel clear", halfClear, {0, 0, 4, 3}, false, false},
           {"beside the content", numbered(4, 3), {7, 0, 3, 3}, false, false},
       }) {
    const Sprite whole = Sprite::fromPicture(std::move(c.picture), {0.5f, 0.5f}, "made");
    const PixelSummary summary = whole.part(c.frame).pixelSummary();
    EXPECT_EQ(summary.opaque, c.opaque) << c.name;
    EXPECT_EQ(summary.oneColour, c.oneColour) << c.name;
  }
}

}  // namespace
}  // namespace platform
