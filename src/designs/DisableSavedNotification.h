#pragma once

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// Closes the save notice it sits on 2.5 s after each time it opens.
class DisableSavedNotification : public platform::Component {
 public:
  static constexpr double kShownSeconds = 2.5;

  void TurnOff();  // closes the notice through MenuManager, if it is still open

  void awake() override;      // takes the node's animator
  void update() override;     // schedules TurnOff when the notice has just opened
  void onDisable() override;  // a hidden notice opens afresh next time

 private:
  bool isOpen() const;

  platform::Animator* animator_ = nullptr;
  bool wasOpen_ = false;
};
