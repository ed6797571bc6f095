/*
 * Turns anchors, pivot, position and size delta into sizes, corners and the pivot point.
 * setOffsets goes the other way, so offsets read for one parent size and set again give the same
 * rectangle, apart from rounding.
 */
#include "platform/scene/RectTransform.h"

namespace platform {

Vec2 RectTransform::size(Vec2 parentSize) const { return (anchorMax - anchorMin) * parentSize + sizeDelta; }

Vec2 RectTransform::pivotInParent(Rect parentLocal) const {
  Vec2 parentSize = parentLocal.size();
  Vec2 anchorLow = parentLocal.min() + anchorMin * parentSize;
  Vec2 anchorHigh = parentLocal.min() + anchorMax * parentSize;
  Vec2 reference = anchorLow + (anchorHigh - anchorLow) * pivot;
  return reference + anchoredPosition;
}

Vec2 RectTransform::offsetMin(Vec2 parentSize) const {
  Vec2 anchorLow = anchorMin * parentSize;
  Vec2 anchorHigh = anchorMax * parentSize;
  Vec2 reference = anchorLow + (anchorHigh - anchorLow) * pivot;
  Vec2 lowCorner = reference + anchoredPosition - pivot * size(parentSize);
  return lowCorner - anchorLow;
}

Vec2 RectTransform::offsetMax(Vec2 parentSize) const {
  return offsetMin(parentSize) + size(parentSize) - (anchorMax - anchorMin) * parentSize;
}

// Inverse of offsetMin and offsetMax. With anchors 0 and 1, pivot 0.5 and a parent 200 wide,
// offsets 10 and -10 give sizeDelta -20, size 180 and a pivot at 10 + 90 = 100, so
// anchoredPosition is 100 - 100 = 0.
void RectTransform::setOffsets(Vec2 low, Vec2 high, Vec2 parentSize) {
  Vec2 anchorSpan = (anchorMax - anchorMin) * parentSize;
  sizeDelta = high - low;
  Vec2 newSize = anchorSpan + sizeDelta;
  // The pivot sits at low + pivot * size, measured from the anchor rectangle's low corner.
  Vec2 pivotFromAnchorLow = low + pivot * newSize;
  anchoredPosition = pivotFromAnchorLow - anchorSpan * pivot;
}

Rect RectTransform::localRect(Vec2 parentSize) const {
  Vec2 s = size(parentSize);
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

}  // namespace platform
