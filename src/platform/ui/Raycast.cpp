#include "platform/ui/Raycast.h"

#include "platform/scene/SceneTree.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RectMask.h"

namespace platform {

namespace {

bool nodeBlocks(const Node& node) {
  for (const auto& c : node.components())
    if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->enabled() && !group->blocksRaycasts)
      return false;
  return true;
}

// Pre-order, like drawing, so the last hit found is the one drawn on top. An open modal's
// backdrop lies right under it: whatever was hit before reaching it is covered.
void visit(const Node& node, Vec2 point, bool blocks, const Node* backdrop, Graphic*& hit) {
  if (!node.activeSelf() || node.destroyed()) return;
  if (&node == backdrop) hit = nullptr;
  blocks = blocks && nodeBlocks(node);
  if (blocks) {
    for (const auto& c : node.components()) {
      auto* graphic = dynamic_cast<Graphic*>(c.get());
      if (graphic && graphic->enabled() && graphic->raycastTarget() && node.worldRect().contains(point)) hit = graphic;
    }
  }
  // What a mask clips away is not drawn there, so it catches no tap there either.
  if (const auto* mask = node.getComponent<RectMask>(); mask && mask->enabled() && !node.worldRect().contains(point))
    return;
  for (const auto& child : node.children()) visit(*child, point, blocks, backdrop, hit);
}

}  // namespace

Graphic* raycast(const SceneTree& tree, Vec2 point) {
  const Modal* top = topModal(tree);
  const Node* backdrop = top ? &top->node() : nullptr;
  Graphic* hit = nullptr;
  for (const auto& root : tree.roots()) visit(*root, point, true, backdrop, hit);
  return hit;
}

}  // namespace platform
