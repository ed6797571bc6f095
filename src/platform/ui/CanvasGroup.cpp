#include "platform/ui/CanvasGroup.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"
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

// Asked for every control every frame: classes are told apart by their registration,
// which is one pointer compare, not a dynamic_cast per component of every ancestor.
template <class Pred>
bool allGroups(const Node& node, Pred pred) {
  static const ComponentClass* const groupClass = ComponentRegistry::global().find(typeid(CanvasGroup));
  for (const Node* at = &node; at; at = at->parent())
    for (const auto& c : at->components())
      if (c->componentClass() == groupClass) {
        auto& group = static_cast<const CanvasGroup&>(*c);
        if (group.enabled() && !pred(group)) return false;
      }
  return true;
}

}  // namespace

void CanvasGroup::dumpState(nlohmann::json& out) const {
  out["alpha"] = alpha;
  out["interactable"] = interactable;
  out["blocksRaycasts"] = blocksRaycasts;
}

bool groupsAllowInteraction(const Node& node) {
  return allGroups(node, [](const CanvasGroup& g) { return g.interactable; }) && modalsAllowInteraction(node);
}

bool groupsBlockRaycasts(const Node& node) {
  return allGroups(node, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

}  // namespace platform
