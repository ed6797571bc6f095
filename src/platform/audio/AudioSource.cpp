/*
 * Registers the AudioSource component for scene files and plays its clip through the engine's
 * device, remembering the voice so that a replay or a hide can stop it.
 */
#include "platform/audio/AudioSource.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/scene/Registration.h"

namespace platform {

namespace {

const Registration<AudioSource> kAudioSource("AudioSource", [](auto& c) {
  c.field("clip", &AudioSource::clip);
  c.field("volume", &AudioSource::volume);
  c.field("playOnAwake", &AudioSource::playOnAwake);
  c.op("Play", &AudioSource::play);
  c.op("Stop", &AudioSource::stop);
});

// Null without a running engine (a node torn down with it) or without a provided device.
AudioDevice* device() {
  Engine* running = Engine::current();
  return running ? running->find<AudioDevice>() : nullptr;
}

}  // namespace

void AudioSource::play() {
  if (clip.empty()) return;
  // Counted before the device is looked up, so the count also rises where there is no sound.
  ++plays_;
  AudioDevice* out = device();
  if (!out) return;
  // Passing the old voice lets the device cut it off before the new one starts.
  voice_ = out->play(clip, volume, voice_);
}

void AudioSource::stop() {
  if (AudioDevice* out = device()) out->stop(voice_);
  voice_ = AudioDevice::kNoVoice;
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::dumpState(nlohmann::json& out) const { out["clip"] = clip; }

}  // namespace platform
