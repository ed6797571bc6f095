/*
 * Plays clips on SDL_mixer channels. start() gets the decoded clip from chunk(), stops the
 * previous sound, takes a free channel and notes its voice number there; stop() finds the channel
 * again by that number.
 */
#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>

#include <cmath>

#include "platform/Error.h"
#include "platform/log/Log.h"

namespace platform {

namespace {

// Maps 0..1 onto the mixer's whole steps, so 0.5 gives 64 of 128.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

MixerAudioDevice::MixerAudioDevice(std::filesystem::path soundFolder) : AudioDevice(std::move(soundFolder)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    throw PlatformError(std::string("SDL audio could not start (") + SDL_GetError() + ")");
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // The message is copied before SDL shuts down, which may change it. The destructor doesn't run
    // when a constructor throws, so the subsystem is released here.
    std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw PlatformError("the sound device could not be opened (" + why + ")");
  }
  Mix_AllocateChannels(kChannels);
  channelVoices_.fill(kNoVoice);
}

MixerAudioDevice::~MixerAudioDevice() {
  // Channels are halted before their chunks are freed, and the chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [name, loaded] : chunks_)
    if (loaded) Mix_FreeChunk(loaded);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::chunk(const std::string& clip) {
  // The null entered first stays when loading fails, so later plays return it without another look
  // at the disk or another log line.
  auto [it, added] = chunks_.try_emplace(clip, nullptr);
  if (!added) return it->second;
  if (!std::filesystem::is_regular_file(clipFile(clip))) {
    reportMissing(clip);
    return nullptr;
  }
  it->second = Mix_LoadWAV(clipFile(clip).string().c_str());
  if (!it->second)
    warningLog("Sound clip '" + clip + "' could not be decoded from " + clipFile(clip).string() + " (" +
               Mix_GetError() + "): write it as a PCM WAV");
  return it->second;
}

AudioDevice::Voice MixerAudioDevice::start(const std::string& clip, float volume, Voice previous) {
  Mix_Chunk* sound = chunk(clip);
  if (!sound) return kNoVoice;
  // Stopped only once the new clip is loaded, so a missing clip leaves the previous sound playing;
  // stopping before the play call frees its channel for reuse.
  stop(previous);
  int channel = Mix_PlayChannel(-1, sound, 0);
  if (channel < 0 || channel >= kChannels) return kNoVoice;  // every channel busy: this sound is dropped
  Mix_Volume(channel, mixerVolume(volume));
  // Numbers only go up: if voice 3 ended and voice 9 took its channel, stop(3) matches nothing and
  // leaves 9 playing.
  channelVoices_[channel] = ++lastVoice_;
  return lastVoice_;
}

int MixerAudioDevice::channelOf(Voice voice) const {
  for (int channel = 0; channel < kChannels; ++channel)
    if (voice != kNoVoice && channelVoices_[channel] == voice && Mix_Playing(channel)) return channel;
  return -1;
}

void MixerAudioDevice::stop(Voice voice) {
  if (int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioDevice::applyListenerVolume(float volume) { Mix_MasterVolume(mixerVolume(volume)); }

}  // namespace platform
