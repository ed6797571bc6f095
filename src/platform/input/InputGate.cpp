/*
 * Refuses touches by finger, not by moment: a finger noted during a block stays refused through
 * the frame of its lift.
 */
#include "platform/input/InputGate.h"

#include <algorithm>

namespace platform {

namespace {

bool lifted(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled; }

}  // namespace

void InputGate::block(const InputState& input) {
  blocked_ = true;
  drop(input);
}

void InputGate::release() { blocked_ = false; }

bool InputGate::admits(const Touch& touch) const { return !blocked_ && !dropped_.count(touch.fingerId); }

void InputGate::watch(const InputState& input) {
  // Erasing runs before marking, so a finger lifted this frame is still refused in it. One that
  // left the touches without an end is forgotten too.
  std::erase_if(dropped_, [&](const auto& entry) {
    const auto& [finger, ended] = entry;
    bool down = std::any_of(input.touches.begin(), input.touches.end(),
                            [finger = finger](const Touch& t) { return t.fingerId == finger; });
    return ended || !down;
  });
  if (blocked_) drop(input);
  for (const Touch& touch : input.touches)
    if (auto it = dropped_.find(touch.fingerId); it != dropped_.end() && lifted(touch)) it->second = true;
}

void InputGate::drop(const InputState& input) {
  // try_emplace keeps an ended mark that watch() has already set.
  for (const Touch& touch : input.touches) dropped_.try_emplace(touch.fingerId, false);
}

}  // namespace platform
