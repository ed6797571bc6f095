#pragma once

#include "platform/math/Vec.h"

namespace platform {

// A node's layout rectangle inside its parent's rectangle, in layout units.
// The anchors pick a sub-rectangle of the parent (0..1 each way); the pivot is the point
// of this rectangle that sits at the anchor reference point plus the anchored position.
// With both anchors at one point the size is sizeDelta; with split anchors sizeDelta is
// added to the anchor rectangle's size (negative values inset).
struct RectTransform {
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{0, 0};
  Vec2 scale{1, 1};

  Vec2 size(Vec2 parentSize) const;                                  // this rectangle's size in its parent's units
  Vec2 pivotInParent(Rect parentLocal) const;                        // pivot position in the parent's local frame
  Vec2 offsetMin(Vec2 parentSize) const;                             // lower-left corner minus the anchor rectangle's
  Vec2 offsetMax(Vec2 parentSize) const;                             // upper-right corner minus the anchor rectangle's
  void setOffsets(Vec2 offsetMin, Vec2 offsetMax, Vec2 parentSize);  // keeps anchors and pivot
  Rect localRect(Vec2 parentSize) const;  // own rectangle in its own frame (origin at the pivot)
  friend bool operator==(const RectTransform&, const RectTransform&) = default;
};

}  // namespace platform
