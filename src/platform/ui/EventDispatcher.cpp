#include "platform/ui/EventDispatcher.h"

#include <algorithm>
#include <cmath>

#include "platform/input/InputGate.h"
#include "platform/input/InputState.h"
#include "platform/scene/SceneTree.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Raycast.h"
#include "platform/ui/ScrollStrip.h"

namespace platform {

namespace {

EventDispatcher* gCurrent = nullptr;

Node* hitNode(const SceneTree& tree, Vec2 at) {
  Graphic* hit = raycast(tree, at);
  return hit ? &hit->node() : nullptr;
}

template <class T>
bool stillLive(const SceneTree& tree, T* component) {
  if (!component) return true;
  auto live = tree.findAll<T>(false);
  // The search must come first: a destroyed component is not in the list, so the call through its
  // pointer is never reached.
  return std::find(live.begin(), live.end(), component) != live.end() && component->isActiveAndEnabled();
}

}  // namespace

EventDispatcher::~EventDispatcher() {
  if (gCurrent == this) gCurrent = nullptr;
}

EventDispatcher* EventDispatcher::current() { return gCurrent; }

void EventDispatcher::makeCurrent() { gCurrent = this; }

void EventDispatcher::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!on) releaseAll();
}

void EventDispatcher::releaseAll() {
  for (auto& [finger, pointer] : pointers_) release(pointer);
  pointers_.clear();
}

void EventDispatcher::process(SceneTree& tree, const InputState& input, const InputGate& gate) {
  if (!enabled_ || gate.blocked()) {
    releaseAll();
    return;
  }
  dropVanished(tree);
  for (const Touch& touch : input.touches) {
    if (!gate.admits(touch)) continue;
    // A touch that went down and moved or ended within one frame shows no began phase.
    bool unseen = !pointers_.count(touch.fingerId);
    if (unseen && touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Stationary)
      begin(tree, touch.fingerId, touch.position - touch.deltaPosition);
    switch (touch.phase) {
      case TouchPhase::Began:
        begin(tree, touch.fingerId, touch.position);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (auto it = pointers_.find(touch.fingerId); it != pointers_.end()) move(tree, it->second, touch.position);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled:
        if (auto it = pointers_.find(touch.fingerId); it != pointers_.end()) {
          end(tree, it->second, touch.position, touch.phase == TouchPhase::Cancelled);
          pointers_.erase(it);
        }
        break;
    }
  }
}

void EventDispatcher::tap(SceneTree& tree, Vec2 at) {
  if (!enabled_) return;
  constexpr int kTapFinger = -1;  // no real finger has a negative id
  begin(tree, kTapFinger, at);
  end(tree, pointers_[kTapFinger], at, false);
  pointers_.erase(kTapFinger);
}

// Only a strip's first finger moves it: with every finger's motion applied in turn, where the
// strip ended depended on how the fingers' moves fell into frames, and two fingers took it
// twice as far.
bool EventDispatcher::held(const ScrollStrip* strip) const {
  return std::any_of(pointers_.begin(), pointers_.end(), [&](const auto& p) { return p.second.strip == strip; });
}

void EventDispatcher::begin(SceneTree& tree, int finger, Vec2 at) {
  Pointer pointer{at};
  Node* hit = hitNode(tree, at);
  if (ScrollStrip* strip = handlerFor<ScrollStrip>(hit); strip && strip->canReact() && !held(strip)) {
    pointer.strip = strip;
    strip->pointerDown();
  }
  // A finger that stops a gliding strip only stops it.
  const bool stoppedGlide = pointer.strip && pointer.strip->stoppedByFinger();
  if (Button* button = handlerFor<Button>(hit); button && button->canReact() && !stoppedGlide) {
    pointer.pressed = button;
    button->setHeld(true);
  }
  pointers_[finger] = pointer;
}

void EventDispatcher::move(SceneTree&, Pointer& pointer, Vec2 at) {
  Vec2 moved = at - pointer.downAt;
  if (!pointer.dragging && std::hypot(moved.x, moved.y) >= kDragThreshold) {
    // Dragging cancels the press, whether or not a strip takes the drag.
    if (pointer.pressed) pointer.pressed->setHeld(false);
    pointer.pressed = nullptr;
    pointer.dragging = true;
    // The drag starts from the current point, not downAt, so the content does not jump by the
    // threshold distance.
    if (pointer.strip) pointer.strip->beginDrag(at);
  }
  if (pointer.dragging && pointer.strip) pointer.strip->dragTo(at);
}

void EventDispatcher::end(SceneTree& tree, Pointer& pointer, Vec2 at, bool cancelled) {
  // Applies the last movement first, so a finger lifted beyond the threshold ends a drag and
  // clicks nothing.
  move(tree, pointer, at);
  Button* clicked = pointer.pressed;
  bool stillOver = clicked && handlerFor<Button>(hitNode(tree, at)) == clicked;
  // Clears pointer.pressed, which is why the button was copied to clicked above.
  release(pointer);
  if (!cancelled && stillOver) clicked->press();
}

// Lets go of whatever the finger held, as when it is lifted without a click.
void EventDispatcher::release(Pointer& pointer) {
  if (pointer.pressed) pointer.pressed->setHeld(false);
  if (pointer.strip) {
    // Does nothing if no drag began; pointerUp() still follows, to match the pointerDown() from
    // begin().
    pointer.strip->endDrag();
    pointer.strip->pointerUp();
  }
  pointer.pressed = nullptr;
  pointer.strip = nullptr;
}

// A control hidden or destroyed under a finger is forgotten, so no event reaches it.
void EventDispatcher::dropVanished(SceneTree& tree) {
  for (auto& [finger, pointer] : pointers_) {
    if (!stillLive(tree, pointer.pressed)) pointer.pressed = nullptr;
    if (!stillLive(tree, pointer.strip)) pointer.strip = nullptr;
  }
}

}  // namespace platform
