/*
 * Reads an on/off flag from the key-value store every frame and passes it, inverted, to a list of
 * animators and to a marker node.
 */
#include "menus/MotionSetting.h"

#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/store/KeyValueStore.h"

namespace {

const platform::Registration<MotionSetting> kMotionSetting("MotionSetting", [](auto& c) {
  c.field("animators", &MotionSetting::animators);
  c.field("motionOff", &MotionSetting::motionOff);
  c.op("toggleMotion", &MotionSetting::toggleMotion);
});

const char* const kMotionKey = "Motion";

}  // namespace

// A store without the key reads as 1, so motion is on until a toggle first writes 0.
bool MotionSetting::motionOn() { return platform::engine().store().getInt(kMotionKey, 1) != 0; }

void MotionSetting::apply(bool on) {
  for (platform::Animator* animator : animators)
    if (animator) animator->setBool("Still", !on);
  // The mark shows the opposite of the setting: on hides it.
  if (motionOff) motionOff->setActive(!on);
}

void MotionSetting::toggleMotion() {
  auto& store = platform::engine().store();
  bool on = !motionOn();
  store.setInt(kMotionKey, on ? 1 : 0);
  store.save();
  apply(on);
}

void MotionSetting::start() { apply(motionOn()); }

void MotionSetting::update() { apply(motionOn()); }
