#pragma once

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// Switches one particle effect from scene bindings.
class FrameParticleToggle : public platform::Component {
 public:
  platform::Node* ps = nullptr;  // the node with the particle system

  void StopParticle();  // stops it if it is playing
  void PlayParticle();  // plays it (keeps playing if it already is)
};
