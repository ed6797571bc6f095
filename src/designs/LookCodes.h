#pragma once

#include <string>

#include "platform/Forward.h"
#include "platform/image/Png.h"
#include "platform/scene/Component.h"

// The look code of the capture stage; throws PlatformError when it cannot be made (an item
// without a number, a layer without its picture).
std::string captureLookCode();

// The keyword of the PNG text that carries the look code of a picture the game writes.
inline constexpr const char* kLookCodeKeyword = "Mirelle look code";

// The PNG texts of a picture of the capture stage: its look code, or none when it has none
// (logged; the picture is written all the same).
platform::PngTexts lookCodeText();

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
  // Puts on the look of `code` as a paste does (locked items left out, told); false, with
  // nothing changed or told, when it is not a look code of this game.
  bool wearCode(const std::string& code);
  void tell(const std::string& text);  // the notice with `text`
};
