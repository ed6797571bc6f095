#pragma once

namespace platform {

// The global listener volume of the running engine: 0..1 over every sound; muting is 0.
// Sounds still play when muted, silently. A new engine starts at 1. The value lives with
// the engine and is handed to its AudioDevice, if one is provided, at once.
class AudioListener {
 public:
  static float volume();                // the current engine's listener volume
  static void setVolume(float volume);  // clamped to 0..1; applies to sounds already playing
};

}  // namespace platform
