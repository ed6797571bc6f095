/*
 * Stands in for the real device until one is needed: start() and silent() open it through
 * device(), while stop() and volume changes don't.
 */
#include "platform/audio/DeferredAudioDevice.h"

#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/log/Log.h"

namespace platform {

DeferredAudioDevice::DeferredAudioDevice(std::filesystem::path soundFolder)
    : AudioDevice(soundFolder), folder_(std::move(soundFolder)) {}

DeferredAudioDevice::~DeferredAudioDevice() = default;

AudioDevice& DeferredAudioDevice::device() const {
  if (!device_) {
    try {
      device_ = std::make_unique<MixerAudioDevice>(folder_);
    } catch (const std::exception& e) {
      warningLog(std::string("Sound is off: ") + e.what());
      device_ = std::make_unique<SilentAudioDevice>(folder_);
    }
    // Volumes set before opening were only stored, so the new device gets them here. The inner
    // output volume stays 1, so the product isn't applied twice.
    device_->setListenerVolume(volume_);
  }
  return *device_;
}

AudioDevice::Voice DeferredAudioDevice::start(const std::string& clip, float volume, Voice previous) {
  // The voice returned is the inner device's own, so stop() can pass it on unchanged.
  return device().play(clip, volume, previous);
}

void DeferredAudioDevice::stop(Voice voice) {
  if (device_) device_->stop(voice);
}

bool DeferredAudioDevice::silent() const { return device().silent(); }

void DeferredAudioDevice::applyListenerVolume(float volume) {
  volume_ = volume;
  if (device_) device_->setListenerVolume(volume);
}

}  // namespace platform
