/*
 * Passes a share request to the host and shows the host's answer. ShareTo sends the photo's path
 * and the title; PictureShared, called back by the host, opens the notice with text made from the
 * path it got. SetDescription stands apart: neither of the other two reads the field it fills.
 */
#include "designs/FacebookManager.h"

#include "designs/Capture.h"
#include "designs/PictureNotice.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/host/Host.h"
#include "platform/io/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Text.h"

namespace {

const platform::Registration<FacebookManager> kFacebookManager("FacebookManager", [](auto& c) {
  c.field("description", &FacebookManager::description);
  c.field("fbLoginButton", &FacebookManager::fbLoginButton);
  c.field("imageDescription", &FacebookManager::imageDescription);
  c.op("ShareTo", &FacebookManager::ShareTo);
  c.op("SetDescription", &FacebookManager::SetDescription);
  c.field("notice", &FacebookManager::notice);
  c.field("noticeText", &FacebookManager::noticeText);
  c.hostCallback("PictureShared", &FacebookManager::PictureShared);
});

bool isShareName(const std::string& function) { return function == "ShareToInstagram" || function == "ShareToTwitter"; }

}  // namespace

// The photo need not exist: the host is told where it would be.
void FacebookManager::ShareTo(const std::string& function) {
  // The name itself becomes the host method called below, so an unlisted one has to stop here,
  // before the log line.
  if (!isShareName(function)) return;
  platform::debugLog("ShareTo: " + function);
  platform::Engine& engine = platform::engine();
  engine.host().call(function, {(engine.files().path() / capture::kPhotoFile).string(), kTitle});
}

void FacebookManager::PictureShared(const std::string& path) {
  picture_notice::open(notice, noticeText, picture_notice::whereText(path));
}

void FacebookManager::SetDescription() {
  // With no description node set, imageDescription keeps its earlier text.
  if (description) imageDescription = description->text();
}
