/*
 * Compares the language's reading direction with the side the nodes now lie on, at enabling and at
 * each update, and flips the listed rectangles only when the two differ.
 */
#include "texts/RightToLeftMirror.h"

#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "texts/ArabicDisplay.h"
#include "texts/LocalTexts.h"

namespace {

const platform::Registration<RightToLeftMirror> kRightToLeftMirror("RightToLeftMirror", [](auto& c) {
  c.field("rows", &RightToLeftMirror::rows).field("nodes", &RightToLeftMirror::nodes);
});

// The rectangle at its mirror image across the middle of its parent; twice is no change.
void mirror(platform::Node& node) {
  platform::RectTransform& rect = node.rect();
  // Saved because the next line overwrites it: anchors 0 to 0.25 become 0.75 to 1, and a position
  // of 20 becomes -20.
  const float anchorMin = rect.anchorMin.x;
  rect.anchorMin.x = 1 - rect.anchorMax.x;
  rect.anchorMax.x = 1 - anchorMin;
  rect.pivot.x = 1 - rect.pivot.x;
  rect.anchoredPosition.x = -rect.anchoredPosition.x;
}

}  // namespace

void RightToLeftMirror::onEnable() { follow(); }

void RightToLeftMirror::update() { follow(); }

void RightToLeftMirror::follow() {
  if (readRightToLeft(LocalTexts::language()) == mirrored_) return;
  mirrored_ = !mirrored_;
  // One pass serves both directions, since a second mirroring undoes the first. For the same
  // reason a node must not be reached twice, through both lists.
  for (platform::Node* row : rows)
    if (row)
      for (const auto& child : row->children()) mirror(*child);
  for (platform::Node* node : nodes)
    if (node) mirror(*node);
}
