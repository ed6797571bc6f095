#pragma once

#include <map>

#include "platform/audio/AudioDevice.h"

namespace platform {

// A device that plays nothing but still checks that each clip exists (once per name, with
// a log line when it does not) and records every play. Headless runs and tests use it.
class SilentAudioDevice : public AudioDevice {
 public:
  explicit SilentAudioDevice(std::filesystem::path soundFolder = defaultSoundFolder());

  void stop(Voice) override {}
  bool silent() const override { return true; }

 protected:
  Voice start(const std::string& clip, float volume, Voice previous) override;
  void applyListenerVolume(float) override {}

 private:
  std::map<std::string, bool, std::less<>> known_;  // clip name -> its file exists
};

}  // namespace platform
