/*
 * Polls the store until it reports a failing save, shows the notice node once, then adds up frame
 * time until the node is hidden again; told_ separates the waiting phase from the counting phase.
 */
#include "menus/SaveFailedNotice.h"

#include "platform/Engine.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/store/KeyValueStore.h"

namespace {

const platform::Registration<SaveFailedNotice> kSaveFailedNotice("SaveFailedNotice", [](auto& c) {
  c.required("notice", &SaveFailedNotice::notice).field("seconds", &SaveFailedNotice::seconds);
});

}  // namespace

void SaveFailedNotice::start() {
  if (notice) notice->setActive(false);
}

void SaveFailedNotice::update() {
  if (!notice) return;
  if (!told_) {
    if (!platform::engine().store().saveFailing()) return;
    told_ = true;
    shownFor_ = 0;
    notice->setActive(true);
    // Leaving here keeps this frame's deltaTime out of the count.
    return;
  }
  if (!notice->activeSelf()) return;
  shownFor_ += platform::frameTime().deltaTime;
  if (shownFor_ >= seconds) notice->setActive(false);
}
