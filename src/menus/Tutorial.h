#pragma once

#include "platform/scene/Component.h"

// The one-time hint: the first StartTutorial ever opens the hint panel (this node's
// animator) for 2 s; the store key "Tutorial" remembers that it was shown.
class Tutorial : public platform::Component {
 public:
  void StartTutorial();  // opens the hint unless it was ever shown; StopTutorial 2 s later
  void StopTutorial();   // closes the hint
};
