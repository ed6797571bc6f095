/*
 * Lays out texts much taller than their box and checks the block that results. Layout only settles
 * the size and offset; pixels appear when drawBand is asked for a range of rows, so a long text
 * can be drawn piece by piece.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"

namespace platform {
namespace {

// The box is 300 high, so the many lines built here overflow it.
TextRequest longRequest(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += "Line " + std::to_string(i) + " of a long policy\n";
  TextRequest request;
  request.runs = {{text, false, false, kWhite, 36}};
  request.font = FontLibrary::global().regular();
  request.boxWidth = 600;
  request.boxHeight = 300;
  request.alignment = {HorizontalAlign::Left, VerticalAlign::Top};
  return request;
}

TEST(TextLayoutTest, BandsDrawnOneByOneMakeTheWholePicture) {
  const TextBlock block = layOutText(longRequest(60));
  const Picture whole = block.drawBand(0, block.height);
  // Over 1000 rows means at least eleven bands of 97. The last is clipped, which keeps the stacked
  // rows equal in number to the whole picture.
  ASSERT_GT(block.height, 1000);
  std::vector<std::uint8_t> stacked;
  for (int top = 0; top < block.height; top += 97) {  // bands that cut through lines
    const Picture band = block.drawBand(top, 97);
    EXPECT_EQ(band.width, block.width);
    stacked.insert(stacked.end(), band.rgba.begin(), band.rgba.end());
  }
  EXPECT_TRUE(stacked == whole.rgba) << "a glyph cut by a band's edge is drawn in both bands";
  EXPECT_EQ(block.drawBand(block.height - 10, 500).height, 10) << "clipped to the picture";
  EXPECT_EQ(block.drawBand(block.height + 10, 5).height, 0);
}

TEST(TextLayoutTest, LayingOutALongTextDrawsNothing) {
  const TextBlock block = layOutText(longRequest(3000));
  EXPECT_GT(block.height, 100000) << "three thousand lines, far taller than any picture we would keep";
  EXPECT_EQ(block.width, 600);
  // A block 1000 high in this box would have an offset of -700.
  EXPECT_EQ(block.offsetY, -(block.height - 300)) << "a top-aligned text grows downwards";
}

}  // namespace
}  // namespace platform
