/*
 * Holds what the devices share: play() clamps and records a request before the device's own
 * start() handles it, and the two volumes are merged into one number for applyListenerVolume().
 * openAudioDevice() picks which device a run gets.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>

#include "platform/audio/DeferredAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/io/PackedFolders.h"
#include "platform/log/Log.h"

namespace platform {

AudioDevice::Voice AudioDevice::play(const std::string& clip, float volume, Voice previous) {
  volume = std::clamp(volume, 0.0f, 1.0f);
  // Recorded before start(), so a clip that is missing or gets no channel is still listed.
  played_.push_back({clip, volume, listenerVolume_});
  return start(clip, volume, previous);
}

void AudioDevice::setListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  // The device sees only the product: listener 0.5 with output 0.5 sends 0.25, whichever setter
  // ran last.
  applyListenerVolume(listenerVolume_ * outputVolume_);
}

void AudioDevice::setOutputVolume(float volume) {
  outputVolume_ = std::clamp(volume, 0.0f, 1.0f);
  applyListenerVolume(listenerVolume_ * outputVolume_);
}

std::filesystem::path AudioDevice::clipFile(const std::string& clip) const { return soundFolder_ / (clip + ".wav"); }

void AudioDevice::reportMissing(const std::string& clip) const {
  warningLog("Sound clip '" + clip + "' not found at " + clipFile(clip).string() +
             ": add the WAV to the content build's sounds, or fix the AudioSource's clip name");
}

std::filesystem::path defaultSoundFolder() { return contentFolder() / "sounds"; }

std::unique_ptr<AudioDevice> openAudioDevice(bool headless, std::filesystem::path soundFolder) {
  if (!headless) return std::make_unique<DeferredAudioDevice>(std::move(soundFolder));
  return std::make_unique<SilentAudioDevice>(std::move(soundFolder));
}

}  // namespace platform
