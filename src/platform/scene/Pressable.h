#pragma once

namespace platform {

// A component that a player can press, such as a button. The harness presses it by path.
class Pressable {
 public:
  virtual ~Pressable() = default;
  // Presses as a finger would: returns false, doing nothing, when the control is hidden,
  // not interactable or blocked.
  virtual bool press() = 0;
};

}  // namespace platform
