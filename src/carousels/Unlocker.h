#pragma once

#include "platform/scene/Component.h"

// Makes the item on its node owned from the first start on, so that a new player has a
// few free items in every category. Sits on a node with the item's Image.
class Unlocker : public platform::Component {
 public:
  // Writes the item key with "" and has the store saved at the end of the frame, unless the
  // key is already there (bought, or unlocked on an earlier start). Runs before any
  // carousel checks its locks.
  void awake() override;
};
