#pragma once

#include "platform/scene/Component.h"

// Closes its popup (MenuManager.PlayStopInAnimation on the node's animator) with the back key
// while the popup is the open modal on top, and takes that key press, so the exit dialog's
// opener does not see it.
class BackKeyCloses : public platform::Component {
 public:
  void update() override;
};
