#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// One sound started on a device, as the device remembers it for tests and the harness.
struct PlayedClip {
  std::string clip;          // the clip's name
  float volume = 1;          // the source's volume, 0..1
  float listenerVolume = 1;  // the global listener volume at that moment
};

// Where sounds go. Clips are short WAV files named by their file name without ".wav",
// loaded once from the sound folder and cached by name. Every device keeps the list of
// clips it was asked to play, so headless tests can check what the game sounded.
// Main thread only. The engine holds it in its service slots: engine().find<AudioDevice>().
class AudioDevice {
 public:
  using Voice = long long;  // one started sound; kNoVoice when nothing started
  static constexpr Voice kNoVoice = -1;

  virtual ~AudioDevice() = default;

  // Starts `clip` at `volume` (times the listener volume). The sound `previous`, if it still
  // plays, is stopped first, so a source restarts its clip instead of overlapping itself.
  Voice play(const std::string& clip, float volume, Voice previous);
  virtual void stop(Voice voice) = 0;    // stops that sound if it still plays
  void setListenerVolume(float volume);  // 0..1 over every sound, playing ones too
  float listenerVolume() const { return listenerVolume_; }
  void setOutputVolume(float volume);  // 0..1: the player's volume setting, under the game's own listener volume
  float outputVolume() const { return outputVolume_; }
  virtual bool silent() const = 0;  // true: nothing reaches a speaker

  const std::vector<PlayedClip>& playedClips() const { return played_; }  // oldest first
  void clearPlayedClips() { played_.clear(); }

 protected:
  explicit AudioDevice(std::filesystem::path soundFolder) : soundFolder_(std::move(soundFolder)) {}
  virtual Voice start(const std::string& clip, float volume, Voice previous) = 0;
  virtual void applyListenerVolume(float volume) = 0;
  std::filesystem::path clipFile(const std::string& clip) const;  // <sound folder>/<clip>.wav
  void reportMissing(const std::string& clip) const;              // the log line for a clip that is not there

 private:
  std::filesystem::path soundFolder_;
  std::vector<PlayedClip> played_;
  float listenerVolume_ = 1;
  float outputVolume_ = 1;
};

// The sound folder of the game's content build: contentFolder()/sounds.
std::filesystem::path defaultSoundFolder();

// The device of a run: headless runs get a silent device; the desktop gets the sound card
// through SDL_mixer, opened at the first sound, or silence (with a log line saying why) when
// it cannot be opened.
std::unique_ptr<AudioDevice> openAudioDevice(bool headless, std::filesystem::path soundFolder = defaultSoundFolder());

}  // namespace platform
