/*
 * Sorts SDL events by type and writes them into InputState, with positions converted to screen
 * pixels by the current ScreenMapping. beginFrame must run before a frame's events are applied,
 * because it finishes the touches that end() postponed in the frame before. Mouse and fingers
 * share the same touch calls and differ only in their finger number.
 */
#include "platform/desktop/DesktopInput.h"

namespace platform {

namespace {

constexpr int kMouseFinger = 0;

// SDL's button numbers to the engine's: 0 left, 1 right, 2 middle; -1 for others.
int engineButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

void DesktopInput::beginFrame(InputState& input) {
  for (const auto& [finger, at] : heldBack_) input.endTouch(finger, at);
  heldBack_.clear();
}

// A touch still in its began phase is moved to the lift point and stored, and the next beginFrame
// ends it there. A touch past that phase ends at once.
void DesktopInput::end(InputState& input, int finger, Vec2 at) {
  Touch* touch = input.touch(finger);
  if (touch && touch->phase == TouchPhase::Began) {
    input.moveTouch(finger, at);
    heldBack_[finger] = at;
  } else {
    input.endTouch(finger, at);
  }
}

void DesktopInput::apply(const SDL_Event& event, InputState& input, const ScreenMapping& mapping) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      applyMouse(event, input, mapping);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      applyFinger(event, input, mapping);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      applyKey(event, input);
      break;
    case SDL_MOUSEWHEEL: {
      // Natural scrolling reports the other way round; the game wants where the content goes.
      float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      // Wheel events add up, so several in one frame all count.
      input.scroll =
          input.scroll + Vec2{flip * static_cast<float>(event.wheel.x), flip * static_cast<float>(event.wheel.y)};
      break;
    }
    default:
      break;
  }
}

// Reading button.which before the type is known works for motion events too, because SDL lays out
// the leading fields of both structs alike.
void DesktopInput::applyMouse(const SDL_Event& event, InputState& input, const ScreenMapping& mapping) {
  // Touches arrive as finger events too; their mouse copies would press twice.
  if (event.button.which == SDL_TOUCH_MOUSEID) return;
  if (event.type == SDL_MOUSEMOTION) {
    input.pointer = mapping.toScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
    // Motion without the left button moves only the pointer; with it held, the motion also drags
    // the mouse's finger.
    if (event.motion.state & SDL_BUTTON_LMASK) input.moveTouch(kMouseFinger, input.pointer);
    return;
  }
  input.pointer = mapping.toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
  int button = engineButton(event.button.button);
  bool down = event.type == SDL_MOUSEBUTTONDOWN;
  if (down)
    input.pressMouse(button);
  else
    input.releaseMouse(button);
  // Right, middle and other buttons never act as a touch.
  if (button != 0) return;
  if (down)
    input.beginTouch(kMouseFinger, input.pointer);
  else
    end(input, kMouseFinger, input.pointer);
}

void DesktopInput::applyFinger(const SDL_Event& event, InputState& input, const ScreenMapping& mapping) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  // Finger positions are 0..1 of the window.
  Vec2 at = mapping.toScreen(f.x * mapping.window.x, f.y * mapping.window.y);
  int finger = fingerFor(f.fingerId);
  if (event.type == SDL_FINGERDOWN) {
    input.beginTouch(finger, at);
  } else if (event.type == SDL_FINGERMOTION) {
    input.moveTouch(finger, at);
  } else {
    end(input, finger, at);
    // Dropping the id frees its number for the next finger that lands; a later touch may come with
    // a new SDL id.
    fingers_.erase(f.fingerId);
  }
}

void DesktopInput::applyKey(const SDL_Event& event, InputState& input) {
  // SDL repeats key-down events while a key is held; only the first counts as a press.
  if (event.key.repeat) return;
  SDL_Keycode code = event.key.keysym.sym == SDLK_AC_BACK ? SDLK_ESCAPE : event.key.keysym.sym;
  if (event.type == SDL_KEYDOWN)
    input.pressKey(code);
  else
    input.releaseKey(code);
}

// The lowest free number from 1: the mouse is finger 0.
int DesktopInput::fingerFor(SDL_FingerID id) {
  if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
  int number = 1;
  // The map is ordered by SDL id, not by number, so a pass that raised the number must be followed
  // by another. With 2 and 1 stored in that order, the first pass moves from 1 to 2, the second
  // from 2 to 3, and the third finds 3 free.
  for (bool taken = true; taken;) {
    taken = false;
    for (const auto& [sdl, n] : fingers_)
      if (n == number) {
        taken = true;
        ++number;
      }
  }
  fingers_[id] = number;
  return number;
}

}  // namespace platform
