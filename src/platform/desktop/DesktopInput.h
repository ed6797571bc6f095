#pragma once

#include <SDL.h>

#include <map>

#include "platform/desktop/ScreenMapping.h"
#include "platform/input/InputState.h"

namespace platform {

// Turns SDL's events into the engine's input: the left mouse button is finger 0 (with
// mouse buttons 0 left, 1 right, 2 middle), real touches are fingers 1 and up, keys keep
// SDL's codes and the phone's back key arrives as Escape. Window and quit events are not
// input; the window loop handles them. A touch lifted in the frame it went down is ended
// one frame later, so that every touch shows its began phase to the game.
class DesktopInput {
 public:
  void beginFrame(InputState& input);  // ends the touches held back from the last frame
  void apply(const SDL_Event& event, InputState& input, const ScreenMapping& mapping);

 private:
  void applyMouse(const SDL_Event& event, InputState& input, const ScreenMapping& mapping);
  void applyFinger(const SDL_Event& event, InputState& input, const ScreenMapping& mapping);
  void applyKey(const SDL_Event& event, InputState& input);
  int fingerFor(SDL_FingerID id);
  void end(InputState& input, int finger, Vec2 at);

  std::map<SDL_FingerID, int> fingers_;
  std::map<int, Vec2> heldBack_;  // finger -> where it was lifted
};

}  // namespace platform
