#pragma once

#include <vector>

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// The girl's idle life (blinking, breathing, hair moving) and the setting that stills it
// for players who want no motion. The setting is kept in the store under "Motion" (1 on,
// the default; 0 off); every frame each animator of the idle life gets its boolean "Still"
// from it, so a stage copied, restored or shown again follows the setting without being told.
class MotionSetting : public platform::Component {
 public:
  std::vector<platform::Animator*> animators;  // the idle-life animators of the stages
  platform::Node* motionOff = nullptr;         // the motion button's "off" mark; shown while still

  void toggleMotion();  // the motion button: stills or wakes the girl and stores it
  static bool motionOn();

  void start() override;
  void update() override;

 private:
  void apply(bool on);
};
