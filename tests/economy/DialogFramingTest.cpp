// The purchase dialog's item and second picture framed together in the item's box.
#include <gtest/gtest.h>

#include "economy/DialogFraming.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "support/TestEngine.h"

namespace {

using platform::Rect;

bool inside(Rect inner, Rect outer) {
  const float e = 0.01f;
  return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.width <= outer.x + outer.width + e &&
         inner.y + inner.height <= outer.y + outer.height + e;
}

// A sprite of the given layout; only its layout is used, its pixels are never read.
platform::Sprite laidOut(const char* name, platform::SpriteLayout layout) {
  return platform::Sprite::fromFile(name, "never-read.png", layout);
}

TEST(DialogFraming, AnItemAndAPrintReachingPastItAreFramedTogetherInsideTheBox) {
  testing_support::TestEngine engine(1080, 1920);  // layout units are pixels
  engine.loadText(R"({"nodes": [{"name": "Dialog", "children": [
    {"name": "Item", "rect": {"anchor": [0.5, 0.5], "pos": [-100, 50], "size": [200, 400]},
     "components": [{"type": "Image", "fitToContent": true, "preserveAspect": true}],
     "children": [{"name": "Image", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "components": [{"type": "Image"}]}]}]}]})");
  platform::Image& item = engine.image("Dialog/Item");
  platform::Image& print = engine.image("Dialog/Item/Image");
  const platform::RectTransform box = item.node().rect();
  const Rect boxOnScreen = item.node().worldRect();  // (340, 810, 200, 400)
  // On a 100 x 200 canvas: the item at x 40..60, y 20..60 (y down); the print hangs below it, y 60..100.
  item.setSprite(laidOut("drop", {{100, 200}, {40, 20}, {20, 40}}));
  print.setSprite(laidOut("pendant", {{100, 200}, {45, 60}, {10, 40}}));

  frameItemWithPrint(item, print, true, box);
  // Together they are 20 x 80 canvas pixels: five screen pixels each, centred across the box.
  const Rect drawnItem = item.drawnRect(), drawnPrint = print.drawnRect();
  EXPECT_TRUE(inside(drawnItem, boxOnScreen));
  EXPECT_TRUE(inside(drawnPrint, boxOnScreen)) << "the pendant stays in the box";
  EXPECT_FLOAT_EQ(drawnItem.width, 100);
  EXPECT_FLOAT_EQ(drawnItem.x, 390);
  EXPECT_FLOAT_EQ(drawnItem.y + drawnItem.height, boxOnScreen.y + boxOnScreen.height) << "the item at the top";
  EXPECT_FLOAT_EQ(drawnPrint.x, 415);
  EXPECT_FLOAT_EQ(drawnPrint.y, boxOnScreen.y) << "the pendant at the bottom";
  EXPECT_FLOAT_EQ(drawnPrint.width, 50);

  // Framed as no print (the clear picture), the item alone fills the box (of its proportions here).
  frameItemWithPrint(item, print, false, box);
  EXPECT_EQ(item.node().rect(), box);
  EXPECT_FLOAT_EQ(item.drawnRect().height, 400);
}

}  // namespace
