#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Node;
}

// The game's sounds. For now the click sound: its node, "SoundClick", is looked up among
// the active nodes when the manager starts.
class AudioManager : public platform::Component {
 public:
  static platform::Node* click;   // the click sound node; null until found

  // Plays the click sound from its start; nothing before the manager has started or when
  // the node or its sound source is missing.
  static void PlayClick();

  void start() override;       // finds the sound nodes
  void onDestroy() override;   // forgets the nodes of this scene
};
