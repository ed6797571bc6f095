#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Animator;
class Text;
}  // namespace platform

// Looks passed on as codes. The capture screen's photo panel copies the code of the look on
// the capture stage to the clipboard; the load menu puts on the look of the code on the
// clipboard (owned items as they are, a locked item left out with a note) and goes on as
// an opened design does. A text that is not a look code of this game changes nothing.
class LookCodes : public platform::Component {
 public:
  platform::Animator* notice = nullptr;  // the notice that says what happened
  platform::Text* noticeText = nullptr;

  void copyLookCode();   // bound to the photo panel's button
  void pasteLookCode();  // bound to the load menu's button

 private:
  void tell(const std::string& text);
};
