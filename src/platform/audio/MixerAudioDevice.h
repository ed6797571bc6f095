#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "platform/audio/AudioDevice.h"

namespace platform {

// The sound card through SDL_mixer. Opening it initialises SDL's audio and the mixer; only
// one can be open at a time. Clips are decoded on first play and kept until the device closes.
class MixerAudioDevice : public AudioDevice {
 public:
  explicit MixerAudioDevice(std::filesystem::path soundFolder);  // throws PlatformError when no device opens
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  void stop(Voice voice) override;
  bool silent() const override { return false; }

 protected:
  Voice start(const std::string& clip, float volume, Voice previous) override;
  void applyListenerVolume(float volume) override;

 private:
  static constexpr int kChannels = 16;  // more sounds at once than the game ever starts

  Mix_Chunk* chunk(const std::string& clip);  // decoded once; null (logged once) when it cannot be read
  int channelOf(Voice voice) const;           // the channel still playing that sound, or -1

  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  std::array<Voice, kChannels> channelVoices_;  // the sound each channel was last given
  Voice lastVoice_ = 0;
};

}  // namespace platform
