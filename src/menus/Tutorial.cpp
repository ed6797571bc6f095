/*
 * Opens the node's animator panel when the store lacks the key, records the key, and closes the
 * panel through a delayed call by name.
 */
#include "menus/Tutorial.h"

#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Registration.h"
#include "platform/store/KeyValueStore.h"

namespace {

const platform::Registration<Tutorial> kTutorial("Tutorial", [](auto& c) {
  c.op("StartTutorial", &Tutorial::StartTutorial);
  c.op("StopTutorial", &Tutorial::StopTutorial);
});

const char* const kTutorialKey = "Tutorial";

void setOpen(platform::Node& node, bool open) {
  if (auto* animator = node.getComponent<platform::Animator>()) animator->setBool("IsOpen", open);
}

}  // namespace

void Tutorial::StartTutorial() {
  auto& store = platform::engine().store();
  if (store.hasKey(kTutorialKey)) return;
  setOpen(node(), true);
  store.setString(kTutorialKey, "");
  // Saved at once, not after the delay, so a run that ends while the hint is open still counts it
  // as shown.
  store.save();
  invoke("StopTutorial", 2);
}

void Tutorial::StopTutorial() { setOpen(node(), false); }
