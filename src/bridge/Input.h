#pragma once

#include <vector>

#include "platform/Forward.h"
#include "platform/input/InputState.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

// The input gate: all game code reads touches, keys and the pointer through this class.
// The component copies the platform's input once per frame into class-wide fields; the
// gate can block all user input, reporting nothing pressed, no touches, the pointer far
// off screen, and switching the UI event dispatcher off so that no button reacts.
// The block itself is the engine's (platform::InputGate): it survives scene loads, every
// scene's dispatcher asks it, and a finger that went down while blocked stays unseen until
// it is lifted. The block does not nest.
class Input : public platform::Component {
 public:
  static platform::EventDispatcher* last;       // the dispatcher that was current when input was blocked
  static platform::Vec3 acceleration;           // copied every frame
  static const platform::Vec3 outsite;          // the pointer reported while blocked
  static platform::Vec3 mousePosition;          // copied every frame; outsite while blocked
  static platform::Vec2 mouseScrollDelta;       // the wheel this frame, in notches; zero while blocked
  static bool overRideNeeded;                   // true while input is blocked (the engine's gate)
  static int touchCount;                        // 0 while blocked
  static std::vector<platform::Touch> touches;  // empty while blocked
  static bool multiTouchEnabled;                // copied when the component is created
  static int deviceOrientation;                 // copied every frame

  static bool GetKey(int key);      // held; false while blocked
  static bool GetKeyDown(int key);  // went down this frame; false while blocked
  static bool GetKeyUp(int key);    // went up this frame; false while blocked
  // GetKeyDown for the first caller in a frame only: the back key used by a panel to close
  // itself does not also reach the handlers that run after it.
  static bool TakeKeyDown(int key);
  static bool GetMouseButton(int button);  // the same three for mouse buttons 0..2
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static platform::Touch GetTouch(int i);  // touch number i; all fields zero while blocked or out of range

  static void TurnOffUserInteraction();  // blocks input; a second call re-saves the current dispatcher
  static void TurnOnUserInteraction();   // releases the block; nothing when not blocked

  void awake() override;   // copies the multi-touch setting
  void update() override;  // the per-frame copy
};
