#include "platform/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "platform/input/InputState.h"
#include "platform/scene/SceneTree.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventDispatcher.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Raycast.h"

namespace platform {

namespace {

constexpr float kRowTolerance = 24;  // pixels: centres this close in height read as one row

Vec2 centre(const Button& button) { return button.node().worldRect().centre(); }

// Shown and topmost at its centre: a finger could reach it, though it may not react just now.
bool uncovered(const SceneTree& tree, Button& button) {
  if (!button.isActiveAndEnabled()) return false;
  Graphic* hit = raycast(tree, centre(button));
  return hit && handlerFor<Button>(&hit->node()) == &button;
}

bool tappable(const SceneTree& tree, Button& button) { return button.canReact() && uncovered(tree, button); }

// Top to bottom (y grows upwards), then left to right within a row.
bool readsBefore(const Button* a, const Button* b) {
  Vec2 ca = centre(*a), cb = centre(*b);
  if (std::fabs(ca.y - cb.y) > kRowTolerance) return ca.y > cb.y;
  return ca.x < cb.x;
}

// The ring covers the button's rectangle; it is laid out from the lower-left corner of its
// parent, which the scene makes the whole screen.
void layRing(Node& ring, const Button* on) {
  ring.setActive(on != nullptr);
  if (!on || !ring.parent()) return;
  Rect target = on->node().worldRect();
  Rect parent = ring.parent()->worldRect();
  Vec2 scale = ring.parent()->worldScale();
  if (scale.x <= 0 || scale.y <= 0) return;
  RectTransform& rect = ring.rect();
  rect.anchorMin = rect.anchorMax = {0, 0};
  rect.pivot = {0, 0};
  rect.anchoredPosition = {(target.x - parent.x) / scale.x, (target.y - parent.y) / scale.y};
  rect.sizeDelta = {target.width / scale.x, target.height / scale.y};
}

}  // namespace

std::vector<Button*> KeyboardFocus::focusable(const SceneTree& tree) {
  std::vector<Button*> found;
  for (Button* button : tree.findAll<Button>(false))
    if (tappable(tree, *button)) found.push_back(button);
  std::stable_sort(found.begin(), found.end(), readsBefore);
  return found;
}

void KeyboardFocus::step(const SceneTree& tree, int direction) {
  std::vector<Button*> order = focusable(tree);
  if (order.empty()) {
    focused_ = nullptr;
    return;
  }
  auto at = std::find(order.begin(), order.end(), focused_);
  if (at == order.end()) {
    focused_ = direction > 0 ? order.front() : order.back();
    return;
  }
  auto index = static_cast<long>(at - order.begin()) + direction;
  auto count = static_cast<long>(order.size());
  focused_ = order[static_cast<std::size_t>((index % count + count) % count)];
}

void KeyboardFocus::process(SceneTree& tree, const InputState& input, EventDispatcher& dispatcher, Node* ring) {
  // A button that went away or was covered (a popup opened over it) loses the focus; one that
  // only stops reacting for a moment (locked while its chooser opens) keeps it.
  if (focused_) {
    auto buttons = tree.findAll<Button>(false);
    bool live = std::find(buttons.begin(), buttons.end(), focused_) != buttons.end();
    if (!live || !uncovered(tree, *focused_)) focused_ = nullptr;
  }
  if (input.keyDown(kKeyTab)) step(tree, input.key(kKeyLeftShift) || input.key(kKeyRightShift) ? -1 : 1);
  bool use = input.keyDown(kKeyEnter) || input.keyDown(kKeyKeypadEnter) || input.keyDown(kKeySpace);
  if (use && focused_) dispatcher.tap(tree, centre(*focused_));
  if (ring) layRing(*ring, focused_);
}

}  // namespace platform
