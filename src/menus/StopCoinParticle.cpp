/*
 * Polls the particle system on its own node and, while it plays, schedules a delayed stop by
 * operation name.
 */
#include "menus/StopCoinParticle.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<StopCoinParticle> kStopCoinParticle("StopCoinParticle", [](auto& c) {
  c.op("DisableParticle", &StopCoinParticle::DisableParticle);
});

}  // namespace

void StopCoinParticle::update() {
  auto* system = node().getComponent<platform::ParticleSystem>();
  if (system && system->isPlaying()) invoke("DisableParticle", 2);
}

void StopCoinParticle::DisableParticle() {
  // Looked up again, as the component may be gone when the delayed call runs.
  if (auto* system = node().getComponent<platform::ParticleSystem>()) system->stop();
}
