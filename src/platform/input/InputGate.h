#pragma once

#include <map>

#include "platform/input/InputState.h"

namespace platform {

// The engine's block of the player's input: while it holds, no touch and no key reaches a
// control of any scene. It belongs to the engine, not to a scene, so it holds across scene
// loads and every dispatcher asks it, one created while it holds too. A finger that was down
// when the block began, or went down while it held, is dropped for its whole life: lifted
// after the release, it clicks nothing and drags nothing.
class InputGate {
 public:
  bool blocked() const { return blocked_; }
  void block(const InputState& input);    // from now on; the fingers down now are dropped
  void release();                         // new touches pass again; dropped fingers stay dropped until lifted
  bool admits(const Touch& touch) const;  // not blocked, and the touch's finger is not a dropped one
  // Once a frame, before the updates: while blocked every finger down is dropped; a dropped
  // finger lifted in the frame before is forgotten, so its next touch passes.
  void watch(const InputState& input);

 private:
  void drop(const InputState& input);

  bool blocked_ = false;
  std::map<int, bool> dropped_;  // finger -> its touch ended (forgotten in the next frame)
};

}  // namespace platform
