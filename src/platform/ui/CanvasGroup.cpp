#include "platform/ui/CanvasGroup.h"

#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Modal.h"

namespace platform {

namespace {

const Registration<CanvasGroup> kCanvasGroup("CanvasGroup", [](auto& c) {
  c.field("alpha", &CanvasGroup::alpha);
  c.field("interactable", &CanvasGroup::interactable);
  c.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
});

template <class Pred>
bool allGroups(const Node& node, Pred pred) {
  for (const Node* at = &node; at; at = at->parent())
    for (const auto& c : at->components())
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->enabled() && !pred(*group))
        return false;
  return true;
}

}  // namespace

bool groupsAllowInteraction(const Node& node) {
  return allGroups(node, [](const CanvasGroup& g) { return g.interactable; }) && modalsAllowInteraction(node);
}

bool groupsBlockRaycasts(const Node& node) {
  return allGroups(node, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

}  // namespace platform
