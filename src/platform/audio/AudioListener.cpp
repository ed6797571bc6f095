#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <memory>

#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"

namespace platform {

namespace {

// Kept in the engine's service slots so that each engine, and so each test, starts at full volume.
struct ListenerVolume {
  float value = 1;
};

ListenerVolume& slot() {
  Engine& running = engine();
  if (!running.find<ListenerVolume>()) running.provide(std::make_unique<ListenerVolume>());
  return *running.find<ListenerVolume>();
}

}  // namespace

float AudioListener::volume() { return slot().value; }

void AudioListener::setVolume(float volume) {
  slot().value = std::clamp(volume, 0.0f, 1.0f);
  if (auto* device = engine().find<AudioDevice>()) device->setListenerVolume(slot().value);
}

}  // namespace platform
