/*
 * Hands the button's click to the host's file chooser, if the engine has one.
 */
#include "designs/OpenPicture.h"

#include "menus/AudioManager.h"
#include "platform/Engine.h"
#include "platform/host/FileChooser.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<OpenPicture> kOpenPicture("OpenPicture",
                                                       [](auto& c) { c.op("choose", &OpenPicture::choose); });

}  // namespace

void OpenPicture::start() {
  // Deactivates the whole node, so the button goes as well as this component.
  if (!platform::engine().find<platform::FileChooser>()) node().setActive(false);
}

void OpenPicture::choose() {
  AudioManager::PlayClick();
  auto* chooser = platform::engine().find<platform::FileChooser>();
  // The chooser is looked up at each click, so its absence is handled here too.
  if (!chooser) return;
  platform::debugLog("Open picture: the file chooser is shown");
  chooser->choose();
}
