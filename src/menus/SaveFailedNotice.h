#pragma once

#include <deque>
#include <string>

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// Tells the player what became of their progress, each thing once a run, one at a time, each
// for `seconds`: that the saved progress could not be read and where the file was kept
// (found at start), that progress cannot be saved (the store opened for reading only, or the
// first save that fails: the data folder locked, read-only or full), and that a purchase was
// refused because it could not be kept. The game goes on; the store keeps failed writes and
// the engine tries them again. The notice takes no taps, so it never stands in the player's way.
class SaveFailedNotice : public platform::Component {
 public:
  platform::Node* notice = nullptr;  // shown while a notice is up; hidden at start
  platform::Text* text = nullptr;    // the notice's words
  float seconds = 4;                 // how long each stays up

  void start() override;       // hides the notice; queues what the store found when it opened
  void update() override;      // shows the next notice, the first failed save's too; hides each `seconds` later
  void tellPurchaseRefused();  // a purchase was refused because progress cannot be saved

 private:
  void tell(std::string words);  // queued once: a notice already waiting is not queued again

  std::deque<std::string> waiting_;
  bool toldSaveFailed_ = false;
  bool showing_ = false;
  std::string shownWords_;
  double shownFor_ = 0;
};
