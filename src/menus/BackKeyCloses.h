#pragma once

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// The back key of a popup: while the popup is the open modal on top it takes the key press
// (so the exit dialog's opener does not see it) and closes the popup through its own close,
// cancel or "no" control, `control`, pressed as a finger would press it; without one, with
// MenuManager.PlayStopInAnimation on the node's animator. While the popup still opens (its
// controls take no tap yet) the press is taken and does nothing. A popup without this
// component keeps the back key: it is taken by nothing and opens nothing.
// Scene data: {"type": "BackKeyCloses", "control": "./CloseButton"}.
class BackKeyCloses : public platform::Component {
 public:
  platform::Node* control = nullptr;  // the popup's close, cancel or "no" button; none: close the popup

  void update() override;
};
