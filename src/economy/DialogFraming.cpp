/*
 * Computes one scale and position for an item and its print together, then writes them to both
 * nodes' rectangles. Sprite layouts count y downwards and rectangles upwards, so the helper at()
 * converts between them.
 */
#include "economy/DialogFraming.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

using platform::Vec2;

void frameItemWithPrint(platform::Image& item, platform::Image& print, bool printShown,
                        const platform::RectTransform& box) {
  platform::RectTransform& rect = item.node().rect();
  // Starting from the scene's box drops the previous item's framing, and the early returns below
  // leave the item at exactly this rectangle.
  rect = box;
  if (!item.shownSprite()) return;
  const platform::SpriteLayout& layout = item.shownSprite().layout();
  // The sizes become divisors below; the print can only widen the bounds, so checking the item is
  // enough.
  if (layout.size.x <= 0 || layout.size.y <= 0) return;
  // The bounds of both contents on the canvas, in its pixels (y down).
  Vec2 low = layout.offset, high = layout.offset + layout.size;
  if (printShown && print.shownSprite()) {
    const platform::SpriteLayout& printLayout = print.shownSprite().layout();
    low = {std::min(low.x, printLayout.offset.x), std::min(low.y, printLayout.offset.y)};
    high = {std::max(high.x, printLayout.offset.x + printLayout.size.x),
            std::max(high.y, printLayout.offset.y + printLayout.size.y)};
  }
  const Vec2 parent = item.node().parentSize();
  const Vec2 boxMin = box.offsetMin(parent), boxMax = box.offsetMax(parent);
  const Vec2 room = boxMax - boxMin, bounds = high - low;
  // The tighter side decides: bounds of 100x100 in a 200x100 room give min(2, 1) = 1, leaving 50
  // free left and right.
  const float scale = std::min(room.x / bounds.x, room.y / bounds.y);
  const Vec2 boundsTopLeft{boxMin.x + (room.x - bounds.x * scale) / 2, boxMax.y - (room.y - bounds.y * scale) / 2};
  // A canvas point in the box's frame (y up).
  auto at = [&](Vec2 p) {
    return Vec2{boundsTopLeft.x + (p.x - low.x) * scale, boundsTopLeft.y - (p.y - low.y) * scale};
  };
  const Vec2 contentTopLeft = at(layout.offset), contentBottomRight = at(layout.offset + layout.size);
  rect.setOffsets({contentTopLeft.x, contentBottomRight.y}, {contentBottomRight.x, contentTopLeft.y}, parent);

  const Vec2 canvasTopLeft = at({0, 0}), canvasBottomRight = at(layout.canvas);
  platform::RectTransform& printRect = print.node().rect();
  printRect.anchorMin = printRect.anchorMax = printRect.pivot = {0, 0};
  // Anchors and pivot sit at the parent's lower left corner, so this is the distance from the item
  // content's corner to the canvas's.
  printRect.anchoredPosition = {canvasTopLeft.x - contentTopLeft.x, canvasBottomRight.y - contentBottomRight.y};
  printRect.sizeDelta = layout.canvas * scale;
}
