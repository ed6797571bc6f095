#include "platform/ui/Raycast.h"

#include "platform/scene/SceneTree.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

bool nodeBlocks(const Node& node) {
  for (const auto& c : node.components())
    if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->enabled() && !group->blocksRaycasts)
      return false;
  return true;
}

// Pre-order, like drawing, so the last hit found is the one drawn on top.
void visit(const Node& node, Vec2 point, bool blocks, Graphic*& hit) {
  if (!node.activeSelf() || node.destroyed()) return;
  blocks = blocks && nodeBlocks(node);
  if (blocks) {
    for (const auto& c : node.components()) {
      auto* graphic = dynamic_cast<Graphic*>(c.get());
      if (graphic && graphic->enabled() && graphic->raycastTarget() && node.worldRect().contains(point)) hit = graphic;
    }
  }
  for (const auto& child : node.children()) visit(*child, point, blocks, hit);
}

}  // namespace

Graphic* raycast(const SceneTree& tree, Vec2 point) {
  Graphic* hit = nullptr;
  for (const auto& root : tree.roots()) visit(*root, point, true, hit);
  return hit;
}

}  // namespace platform
