/*
 * Checks bilinear resizing with small pictures whose results can be worked out by hand, then at
 * the thumbnail's real size and with sizes that must be refused.
 */
#include <gtest/gtest.h>

#include "platform/Error.h"
#include "platform/image/Resize.h"

namespace platform {
namespace {

// A picture whose four channels all carry the given values.
Picture gray(int width, int height, std::vector<std::uint8_t> values) {
  Picture picture{width, height, {}};
  for (std::uint8_t v : values) picture.rgba.insert(picture.rgba.end(), {v, v, v, v});
  return picture;
}

TEST(ResizeTest, InterpolatesBetweenPixelCentres) {
  // Output pixel 1 has its centre at 1.5 * 2 / 4 - 0.5 = 0.25 in the source, giving 0.25 * 255 =
  // 63.75, rounded to 64. The outer pixels fall beyond the source centres and take the edge value.
  EXPECT_EQ(resizeBilinear(gray(2, 1, {0, 255}), 4, 1), gray(4, 1, {0, 64, 191, 255}));
  EXPECT_EQ(resizeBilinear(gray(1, 2, {0, 200}), 1, 4), gray(1, 4, {0, 50, 150, 200}));
  // The single output pixel lies midway between all four: 360 / 4 = 90.
  EXPECT_EQ(resizeBilinear(gray(2, 2, {0, 100, 20, 240}), 1, 1), gray(1, 1, {90}));
  EXPECT_EQ(resizeBilinear(gray(3, 1, {10, 50, 90}), 1, 1), gray(1, 1, {50}));
}

TEST(ResizeTest, KeepsChannelsApartAndSameSizeIsIdentity) {
  Picture picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 0}};
  EXPECT_EQ(resizeBilinear(picture, 2, 1), picture);
  // 255 and 0 average to 127.5, which rounds up to 128.
  EXPECT_EQ(resizeBilinear(picture, 1, 1).rgba, (std::vector<std::uint8_t>{128, 0, 128, 128}));
}

TEST(ResizeTest, MakesTheThumbnailSize) {
  const Picture capture = gray(756, 1497, std::vector<std::uint8_t>(756 * 1497, 9));
  const Picture thumbnail = resizeBilinear(capture, capture.width / 3, capture.height / 3);
  EXPECT_EQ(thumbnail, gray(252, 499, std::vector<std::uint8_t>(252 * 499, 9)));
}

TEST(ResizeTest, RefusesEmptySizes) {
  EXPECT_THROW(resizeBilinear(gray(2, 1, {0, 255}), 0, 1), PlatformError);
  EXPECT_THROW(resizeBilinear(gray(2, 1, {0, 255}), 1, -3), PlatformError);
  EXPECT_THROW(resizeBilinear(Picture{}, 1, 1), PlatformError);
}

}  // namespace
}  // namespace platform
