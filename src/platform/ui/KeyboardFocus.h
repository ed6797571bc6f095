#pragma once

#include <vector>

#include "platform/math/Vec.h"

namespace platform {

class Button;
class EventDispatcher;
class InputState;
class Node;
class SceneTree;

// Keyboard play: Tab and Shift+Tab move a focus over the buttons a finger could tap now
// (shown, reacting, and topmost at their centre, so an open popup keeps the focus inside
// it), in reading order; Enter, the keypad's Enter or Space taps the focused button's centre
// through the dispatcher, exactly as a finger would. A ring node, when the scene has one, is
// laid over the focused button and hidden while nothing is focused.
class KeyboardFocus {
 public:
  // One frame of keys: moves or uses the focus, then lays the ring over it.
  void process(SceneTree& tree, const InputState& input, EventDispatcher& dispatcher, Node* ring);
  Button* focused() const { return focused_; }

  static std::vector<Button*> focusable(const SceneTree& tree);  // tappable buttons, in reading order

 private:
  void step(const SceneTree& tree, int direction);
  Button* focused_ = nullptr;
};

}  // namespace platform
