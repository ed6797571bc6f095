#pragma once

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// A short notice that comes up over the screen for `seconds` and goes by itself, taking no
// taps ("The page could not be opened"). Showing it again while it is up starts its time anew.
class PassingNotice : public platform::Component {
 public:
  platform::Node* notice = nullptr;  // shown while the notice is up; hidden at start
  float seconds = 3;                 // how long it stays up

  void Show();             // brings the notice up
  void start() override;   // hides the notice
  void update() override;  // hides it `seconds` after it came up

 private:
  double shownFor_ = 0;
};
