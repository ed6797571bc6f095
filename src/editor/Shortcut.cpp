/*
 * Tests a key press together with its modifiers, left and right alike.
 */
#include "editor/Shortcut.h"

#include "bridge/Input.h"

namespace {

bool inFrame(int key) { return Input::GetKey(key) || Input::GetKeyDown(key) || Input::GetKeyUp(key); }

bool inFrame(int left, int right) { return inFrame(left) || inFrame(right); }

}  // namespace

bool ctrlShortcut(int key, bool shift) {
  // Shift is compared, not just required: Ctrl+Shift+Z fails the test for plain Ctrl+Z.
  return Input::GetKeyDown(key) && inFrame(platform::kKeyLeftCtrl, platform::kKeyRightCtrl) &&
         inFrame(platform::kKeyLeftShift, platform::kKeyRightShift) == shift;
}
