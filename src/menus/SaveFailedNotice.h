#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Node;
}

// Tells the player, once a run, that progress cannot be saved (the data folder is locked,
// read-only or full): `notice` is shown for `seconds` the first time a save fails. The
// game goes on; the store keeps the changes and tries them again at every save. The notice
// takes no taps, so it never stands in the player's way.
class SaveFailedNotice : public platform::Component {
 public:
  platform::Node* notice = nullptr;  // shown while the notice is up; hidden at start
  float seconds = 4;                 // how long it stays up

  void start() override;   // hides the notice
  void update() override;  // shows it at the first failed save, hides it `seconds` later

 private:
  bool told_ = false;
  double shownFor_ = 0;
};
