#include "platform/ui/Modal.h"

#include <algorithm>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneTree.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventDispatcher.h"

namespace platform {

namespace {

const Registration<Modal> kModal("Modal", &Modal::describe);

// Frame times are sums of float steps; a settle time reached to within this counts as reached.
constexpr double kTimeSlack = 1e-6;

double settleSeconds() {
  const EventDispatcher* dispatcher = EventDispatcher::current();
  return dispatcher ? dispatcher->settleSeconds() : EventDispatcher::kDefaultSettleSeconds;
}

}  // namespace

void Modal::describe(ClassBuilder<Modal>& c) {
  c.field("openParameter", &Modal::openParameter);
  c.field("fullScreenMenu", &Modal::fullScreenMenu);
  // After the animators have moved this frame: the frame in which the opening clip ends is
  // the first one drawn fully shown, and the settle time counts from it.
  c.updateOrder(UpdateOrder::kFollows);
}

bool Modal::open() const {
  // A panel hidden through its canvas group (letting taps through) owns no taps.
  if (!isActiveAndEnabled() || !groupsBlockRaycasts(node())) return false;
  const Animator* animator = node().getComponent<Animator>();
  return !animator || animator->getBool(openParameter);
}

bool Modal::openingPlayed() const {
  const Animator* animator = node().getComponent<Animator>();
  return !animator || !animator->controller || animator->stateFinished();
}

double Modal::fullyShownFor() const {
  if (!fullyShownAt_ || !open()) return 0;
  // Closed and opened again since it was noted (within one frame): it is opening anew.
  if (const Animator* animator = node().getComponent<Animator>(); animator && animator->stateEntries() != openedEntry_)
    return 0;
  return frameTime().time - *fullyShownAt_;
}

bool Modal::settled() const {
  if (fullScreenMenu) return open();
  return fullyShownAt_ && fullyShownFor() + kTimeSlack >= settleSeconds() && open();
}

bool Modal::shownButClosed() const { return isActiveAndEnabled() && !open(); }

void Modal::update() {
  const Animator* animator = node().getComponent<Animator>();
  const unsigned entry = animator ? animator->stateEntries() : 0;
  if (!open() || entry != openedEntry_) fullyShownAt_.reset();
  openedEntry_ = entry;
  if (!fullyShownAt_ && open() && openingPlayed()) fullyShownAt_ = frameTime().time;
}

namespace {

// The modals shown now, in no order: asked for every frame by several components, the open
// one on top is found among these few instead of by a walk over the whole tree.
std::vector<Modal*>& shownModals() {
  static std::vector<Modal*> shown;
  return shown;
}

// Where a node stands in drawing order: its child index at every level from its root.
std::vector<std::size_t> drawingPlace(const Node& node, const SceneTree& tree) {
  std::vector<std::size_t> place;
  const Node* at = &node;
  for (; at->parent(); at = at->parent()) {
    const auto& siblings = at->parent()->children();
    place.push_back(static_cast<std::size_t>(
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& n) { return n.get() == at; }) -
        siblings.begin()));
  }
  const auto& roots = tree.roots();
  place.push_back(static_cast<std::size_t>(
      std::find_if(roots.begin(), roots.end(), [&](const auto& n) { return n.get() == at; }) - roots.begin()));
  std::reverse(place.begin(), place.end());
  return place;
}

}  // namespace

void Modal::onEnable() { shownModals().push_back(this); }

void Modal::onDisable() {
  fullyShownAt_.reset();
  std::erase(shownModals(), this);
}

void Modal::onDestroy() { std::erase(shownModals(), this); }  // a tree torn down disables nothing

Modal* topModal(const SceneTree& tree) {
  Modal* top = nullptr;
  std::vector<std::size_t> topPlace;
  for (Modal* modal : shownModals()) {
    if (modal->node().tree() != &tree || !modal->open()) continue;
    std::vector<std::size_t> place = drawingPlace(modal->node(), tree);
    if (!top || place > topPlace) top = modal, topPlace = std::move(place);  // drawn last: on top
  }
  return top;
}

bool modalsAllowInteraction(const Node& node) {
  // Asked for every control every frame: one pointer compare per component, no dynamic_cast.
  static const ComponentClass* const modalClass = ComponentRegistry::global().find(typeid(Modal));
  for (const Node* at = &node; at; at = at->parent())
    for (const auto& c : at->components())
      if (c->componentClass() == modalClass) {
        const auto& modal = static_cast<const Modal&>(*c);
        if (modal.isActiveAndEnabled() && !modal.settled()) return false;
      }
  return true;
}

namespace {

// Walks the tree in drawing order: 1 when `node` comes at or after `backdrop`, 0 when before,
// -1 when neither was met in this subtree.
int drawnFrom(const Node& at, const Node& backdrop, const Node& node, bool& passed) {
  if (&at == &backdrop) passed = true;
  if (&at == &node) return passed ? 1 : 0;
  for (const auto& child : at.children())
    if (int found = drawnFrom(*child, backdrop, node, passed); found >= 0) return found;
  return -1;
}

}  // namespace

bool reachesTaps(const SceneTree& tree, const Node& node) {
  if (!modalsAllowInteraction(node)) return false;
  const Modal* top = topModal(tree);
  if (!top) return true;
  bool passed = false;
  for (const auto& root : tree.roots())
    if (int found = drawnFrom(*root, top->node(), node, passed); found >= 0) return found == 1;
  return false;
}

}  // namespace platform
