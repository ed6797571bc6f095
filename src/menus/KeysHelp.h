#pragma once

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// The keys overlay of a keyboard: F1 opens `popup` (a modal popup listing the keys in the
// player's language) through the menu manager while no other popup is open, and closes it
// again; its close button and the back key close it as any popup's do (scene).
class KeysHelp : public platform::Component {
 public:
  platform::Animator* popup = nullptr;

  void update() override;
};
