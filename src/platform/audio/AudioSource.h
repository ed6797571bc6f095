#pragma once

#include <cstdint>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/scene/Component.h"

namespace platform {

// Plays one clip through the engine's AudioDevice. Without a device it plays into nothing.
// Scene fields: "clip" (sound name, e.g. "click"), "volume" (0..1), "playOnAwake" (plays
// each time the node is shown). Hiding the node stops its sound. Bindable operations "Play" and "Stop".
class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1;
  bool playOnAwake = false;

  void play();                                    // plays the clip from its start, cutting off its previous play
  void stop();                                    // stops the sound this source started, if it still plays
  std::uint64_t plays() const { return plays_; }  // how many times play() started the clip, device or not

  void onEnable() override;
  void onDisable() override { stop(); }
  void dumpState(nlohmann::json& out) const override;  // "clip"

 private:
  AudioDevice::Voice voice_ = AudioDevice::kNoVoice;
  std::uint64_t plays_ = 0;
};

}  // namespace platform
