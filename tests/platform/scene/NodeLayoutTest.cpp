#include <gtest/gtest.h>

#include "platform/scene/SceneTree.h"

namespace {

using platform::Node;
using platform::Rect;
using platform::RectTransform;
using platform::SceneTree;
using platform::Vec2;

// World positions are kept between calls; every way a layout can change must show at once,
// including a rectangle written through a pointer held since the scene was built.
TEST(NodeLayout, KeptWorldPositionsFollowEveryChangeOfTheNodeItsAncestorsAndTheScreen) {
  SceneTree tree;
  tree.setScreenSize(1080, 1920);
  auto rootOwner = std::make_unique<Node>("Root");
  Node& strip = rootOwner->createChild("Strip");
  strip.rect().anchorMin = strip.rect().anchorMax = {0.5f, 0.5f};
  Node& item = strip.createChild("Item");
  item.rect().anchorMin = item.rect().anchorMax = {0.5f, 0.5f};
  item.rect().sizeDelta = {100, 50};
  Node& root = tree.addRoot(std::move(rootOwner));

  EXPECT_EQ(item.worldPosition(), (Vec2{540, 960}));
  RectTransform* held = &strip.rect();
  held->anchoredPosition.x = -230;  // a parent moves
  EXPECT_EQ(item.worldPosition(), (Vec2{310, 960}));
  item.rect().anchoredPosition.y = 10;  // the node itself moves
  EXPECT_EQ(item.worldPosition(), (Vec2{310, 970}));
  item.rect().scale = {2, 2};
  EXPECT_EQ(item.worldRect(), (Rect{210, 920, 200, 100}));
  root.rect().anchoredPosition = {5, 0};  // the root moves
  EXPECT_EQ(item.worldPosition(), (Vec2{315, 970}));

  tree.setScreenSize(540, 960);  // the canvas scales by a half
  EXPECT_EQ(item.worldPosition(), (Vec2{157.5f, 485}));
}

}  // namespace
