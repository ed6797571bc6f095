#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

// Shares the newest photo through the host activity: the host gets the photo's path and
// the fixed title.
class FacebookManager : public platform::Component {
 public:
  static constexpr const char* kTitle = "Mirelle 2D";

  platform::Text* description = nullptr;    // a text the player may write
  platform::Node* fbLoginButton = nullptr;  // no behaviour here
  std::string imageDescription;             // filled by SetDescription; never sent

  // `function` is "ShareToInstagram" or "ShareToTwitter" (exactly): logs "ShareTo: " and the
  // name, then calls that host method with the photo's path and the title. A failing host
  // call throws. Any other name ("ShareToFacebook" too) does nothing.
  void ShareTo(const std::string& function);
  void SetDescription();  // imageDescription := the text of description
};
