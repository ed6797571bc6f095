#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace platform {

// The sound card, opened when the first sound plays (or when asked whether it is silent)
// rather than at start: probing the drivers and opening a device costs up to a tenth of a
// second, which the first frame does not wait for. A device that cannot be opened leaves
// the game silent, with a log line saying why. Main thread only.
class DeferredAudioDevice : public AudioDevice {
 public:
  explicit DeferredAudioDevice(std::filesystem::path soundFolder);
  ~DeferredAudioDevice() override;

  void stop(Voice voice) override;
  bool silent() const override;  // opens the device if no sound has yet

 protected:
  Voice start(const std::string& clip, float volume, Voice previous) override;
  void applyListenerVolume(float volume) override;

 private:
  AudioDevice& device() const;  // opened on first use: the mixer, or a silent device when it failed

  std::filesystem::path folder_;
  mutable std::unique_ptr<AudioDevice> device_;
  float volume_ = 1;  // listener times output volume, for the device once it opens
};

}  // namespace platform
