/*
 * Looks for a clip's file on its first play and keeps the answer, so later plays of that name skip
 * the disk.
 */
#include "platform/audio/SilentAudioDevice.h"

namespace platform {

SilentAudioDevice::SilentAudioDevice(std::filesystem::path soundFolder) : AudioDevice(std::move(soundFolder)) {}

AudioDevice::Voice SilentAudioDevice::start(const std::string& clip, float, Voice) {
  auto [it, added] = known_.try_emplace(clip, false);
  if (added) {
    it->second = std::filesystem::is_regular_file(clipFile(clip));
    if (!it->second) reportMissing(clip);
  }
  return kNoVoice;
}

}  // namespace platform
