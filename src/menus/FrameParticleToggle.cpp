/*
 * Starts and stops the particle system on the node in `ps`, for operations bound in the scene.
 */
#include "menus/FrameParticleToggle.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<FrameParticleToggle> kFrameParticleToggle("FrameParticleToggle", [](auto& c) {
  c.field("ps", &FrameParticleToggle::ps);
  c.op("StopParticle", &FrameParticleToggle::StopParticle);
  c.op("PlayParticle", &FrameParticleToggle::PlayParticle);
});

// Gives null both for an unset node and for one without a particle system, so callers need a
// single check.
platform::ParticleSystem* systemOf(platform::Node* node) {
  return node ? node->getComponent<platform::ParticleSystem>() : nullptr;
}

}  // namespace

void FrameParticleToggle::StopParticle() {
  if (auto* system = systemOf(ps); system && system->isPlaying()) system->stop();
}

void FrameParticleToggle::PlayParticle() {
  if (auto* system = systemOf(ps)) system->play();
}
