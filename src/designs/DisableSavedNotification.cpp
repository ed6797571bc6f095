#include "designs/DisableSavedNotification.h"

#include "menus/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<DisableSavedNotification> kDisableSavedNotification(
    "DisableSavedNotification", [](auto& c) { c.op("TurnOff", &DisableSavedNotification::TurnOff); });

}  // namespace

void DisableSavedNotification::awake() { animator_ = node().getComponent<platform::Animator>(); }

bool DisableSavedNotification::isOpen() const { return animator_ && animator_->getBool("IsOpen"); }

// One schedule per opening: a notice closed early and opened again gets its full time
// instead of being closed by the earlier opening's call.
void DisableSavedNotification::update() {
  const bool open = isOpen();
  if (open && !wasOpen_) {
    cancelInvoke("TurnOff");
    invoke("TurnOff", kShownSeconds);
  }
  wasOpen_ = open;
}

void DisableSavedNotification::onDisable() { wasOpen_ = false; }

void DisableSavedNotification::TurnOff() {
  if (isOpen() && MenuManager::instance) MenuManager::instance->PlayStopInAnimation(animator_);
}
