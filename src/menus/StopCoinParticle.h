#pragma once

#include "platform/scene/Component.h"

// Cuts the coin effect (the particle system on this node) short: 2 s after it starts
// playing it stops emitting, however long the system itself would emit.
class StopCoinParticle : public platform::Component {
 public:
  void DisableParticle();  // stops this node's particle system
  void update() override;  // while the system plays, schedules DisableParticle 2 s ahead (once per frame)
};
