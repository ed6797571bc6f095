/*
 * Turns key, mouse and touch events into per-frame state: what is held now, plus the edges since
 * the last endFrame. Events come in before game code reads the state, and endFrame must follow, or
 * the same edges and ended touches would show again in the next frame.
 */
#include "platform/input/InputState.h"

#include <algorithm>

namespace platform {

// A repeated press of a held key inserts nothing, so it raises no second down edge.
void InputState::pressKey(int code) {
  if (held_.insert(code).second) down_.insert(code);
}

void InputState::releaseKey(int code) {
  if (held_.erase(code)) up_.insert(code);
}

void InputState::pressMouse(int button) {
  if (!valid(button) || mouseHeld_[button]) return;
  mouseHeld_[button] = true;
  mouseDown_[button] = true;
}

void InputState::releaseMouse(int button) {
  if (!valid(button) || !mouseHeld_[button]) return;
  mouseHeld_[button] = false;
  mouseUp_[button] = true;
}

// Ended entries stay listed until endFrame; skipping them gives a finger that lands again in the
// same frame a new entry.
Touch* InputState::touch(int finger) {
  for (auto& t : touches)
    if (t.fingerId == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled) return &t;
  return nullptr;
}

void InputState::beginTouch(int finger, Vec2 position) {
  if (touch(finger)) {
    moveTouch(finger, position);
    return;
  }
  touches.push_back({finger, position, {}, 0, 1, TouchPhase::Began});
  if (touches.size() == 1) pointer = position;
}

void InputState::moveTouch(int finger, Vec2 position) {
  Touch* t = touch(finger);
  if (!t) return;
  // Adds up over the frame: moves from x 0 to 3 to 5 leave a delta of 5.
  t->deltaPosition = t->deltaPosition + (position - t->position);
  t->position = position;
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
  if (&touches.front() == t) pointer = position;
}

void InputState::endTouch(int finger, Vec2 position, bool cancelled) {
  Touch* t = touch(finger);
  if (!t) return;
  t->deltaPosition = t->deltaPosition + (position - t->position);
  t->position = position;
  t->phase = cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
  if (&touches.front() == t) pointer = position;
}

void InputState::endFrame() {
  scroll = {};
  down_.clear();
  up_.clear();
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  // Must precede the loop, which would turn ended touches Stationary and keep them.
  std::erase_if(touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; });
  for (auto& t : touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

}  // namespace platform
