#pragma once

#include "platform/scene/Component.h"

// Ends the game when Close() is called (a button's binding) or the back key is pressed: the
// window that says the game is already running has nothing else to do.
class CloseGame : public platform::Component {
 public:
  void update() override;  // the back key (Escape) closes too
  void Close();            // the game ends after this frame
};
