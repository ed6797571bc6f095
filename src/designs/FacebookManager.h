#pragma once

#include <string>

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// Shares the newest photo through the host activity: the host gets the photo's path and
// the fixed title. A host that keeps the picture itself (the desktop's copies it into the
// pictures folder) answers with where it went, and the player is told, as after an export.
class FacebookManager : public platform::Component {
 public:
  static constexpr const char* kTitle = "Mirelle 2D";

  platform::Text* description = nullptr;    // a text the player may write
  platform::Node* fbLoginButton = nullptr;  // no behaviour here
  std::string imageDescription;             // filled by SetDescription; never sent
  platform::Animator* notice = nullptr;     // the notice opened when the host says where the picture went
  platform::Text* noticeText = nullptr;     // says where it is

  // `function` is "ShareToInstagram" or "ShareToTwitter" (exactly): logs "ShareTo: " and the
  // name, then calls that host method with the photo's path and the title. A failing host
  // call throws. Any other name ("ShareToFacebook" too) does nothing.
  void ShareTo(const std::string& function);
  void SetDescription();  // imageDescription := the text of description
  // Host callback: the shared picture was kept at `path`; opens the notice saying where.
  void PictureShared(const std::string& path);
};
