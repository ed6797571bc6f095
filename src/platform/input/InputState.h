#pragma once

#include <array>
#include <set>
#include <vector>

#include "platform/math/Vec.h"

namespace platform {

// Key codes follow SDL's; the phone's back key arrives as kKeyEscape.
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyTab = 9, kKeyEnter = 13, kKeySpace = 32;
inline constexpr int kKeyRight = 0x4000004F, kKeyLeft = 0x40000050, kKeyKeypadEnter = 0x40000058;
inline constexpr int kKeyDown = 0x40000051, kKeyUp = 0x40000052, kKeyPageUp = 0x4000004B, kKeyPageDown = 0x4000004E;
inline constexpr int kKeyLeftShift = 0x400000E1, kKeyRightShift = 0x400000E5;
inline constexpr int kKeyLeftCtrl = 0x400000E0, kKeyRightCtrl = 0x400000E4;
inline constexpr int kKeyF1 = 0x4000003A;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen; positions in screen pixels, lower-left origin, y up.
struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  float deltaTime = 0;
  int tapCount = 0;
  TouchPhase phase = TouchPhase::Began;
};

// The raw input of the current frame, filled by the desktop window or the harness before
// the frame runs. Game code reads it only through its input gate.
class InputState {
 public:
  std::vector<Touch> touches;
  Vec2 pointer;               // mouse or first finger, pixels, lower-left origin
  Vec2 scroll;                // mouse wheel this frame, in notches: x right, y away from the player
  Vec3 acceleration;          // zero on the desktop
  int deviceOrientation = 0;  // 0: unknown
  bool multiTouchEnabled = false;

  bool key(int code) const { return held_.count(code) > 0; }
  bool keyDown(int code) const { return down_.count(code) > 0; }
  bool keyUp(int code) const { return up_.count(code) > 0; }
  bool mouseButton(int button) const { return valid(button) && mouseHeld_[button]; }
  bool mouseButtonDown(int button) const { return valid(button) && mouseDown_[button]; }
  bool mouseButtonUp(int button) const { return valid(button) && mouseUp_[button]; }

  void pressKey(int code);    // the key went down this frame
  void releaseKey(int code);  // the key went up this frame
  void pressMouse(int button);
  void releaseMouse(int button);
  void beginTouch(int finger, Vec2 position);
  void moveTouch(int finger, Vec2 position);
  void endTouch(int finger, Vec2 position, bool cancelled = false);
  Touch* touch(int finger);  // the live touch of `finger`, or null

  // After a frame: edges are cleared, ended touches dropped, moved ones become stationary.
  void endFrame();

 private:
  static bool valid(int button) { return button >= 0 && button < 3; }
  std::set<int> held_, down_, up_;
  std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
};

}  // namespace platform
