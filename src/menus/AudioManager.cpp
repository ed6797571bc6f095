/*
 * Plays the game's sounds and keeps the mute setting. start() fills the static node pointers that
 * the static Play operations read, so other code can play a sound without holding a manager. Both
 * start() and toggleAudio() go through apply(), which keeps the listener volume and the button's
 * mark in step with the stored setting.
 */
#include "menus/AudioManager.h"

#include "platform/Engine.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registration.h"
#include "platform/store/KeyValueStore.h"

namespace {

const platform::Registration<AudioManager> kAudioManager("AudioManager", [](auto& c) {
  c.field("audioOff", &AudioManager::audioOff);
  c.op("PlayClick", &AudioManager::playBound<&AudioManager::PlayClick>);
  c.op("PlayShutter", &AudioManager::playBound<&AudioManager::PlayShutter>);
  c.op("PlayBuy", &AudioManager::playBound<&AudioManager::PlayBuy>);
  c.op("PlayPopout", &AudioManager::playBound<&AudioManager::PlayPopout>);
  c.op("PlayAddMoney", &AudioManager::playBound<&AudioManager::PlayAddMoney>);
  // This one and toggleAudio are ordinary members, so they bind without the playBound forwarder.
  c.op("PlayThumbnail", &AudioManager::PlayThumbnail);
  c.op("toggleAudio", &AudioManager::toggleAudio);
});

const char* const kAudioKey = "Audio";

void playFrom(platform::Node* sound) {
  if (!sound) return;
  if (auto* source = sound->getComponent<platform::AudioSource>()) source->play();
}

}  // namespace

platform::Node* AudioManager::click = nullptr;
platform::Node* AudioManager::shutter = nullptr;
platform::Node* AudioManager::addMoney = nullptr;
platform::Node* AudioManager::buy = nullptr;
platform::Node* AudioManager::popout = nullptr;

void AudioManager::PlayClick() { playFrom(click); }
void AudioManager::PlayShutter() { playFrom(shutter); }
void AudioManager::PlayBuy() { playFrom(buy); }
void AudioManager::PlayPopout() { playFrom(popout); }
void AudioManager::PlayAddMoney() { playFrom(addMoney); }
void AudioManager::PlayThumbnail() { PlayClick(); }

void AudioManager::apply(bool soundOn) {
  platform::AudioListener::setVolume(soundOn ? 1.0f : 0.0f);
  if (audioOff) audioOff->setActive(!soundOn);
}

void AudioManager::toggleAudio() {
  auto& store = platform::engine().store();
  // This is the new state, not the current one: a stored 1, or nothing stored, gives false and 0
  // is written; a stored 0 gives true and 1 is written.
  bool soundOn = store.getInt(kAudioKey, 1) == 0;
  store.setInt(kAudioKey, soundOn ? 1 : 0);
  store.save();
  apply(soundOn);
}

void AudioManager::start() {
  const auto& tree = platform::engine().tree();
  click = tree.findActive("SoundClick");
  shutter = tree.findActive("SoundShutter");
  buy = tree.findActive("SoundBuy");
  addMoney = tree.findActive("SoundAddMoney");
  popout = tree.findActive("SoundPopout");
  apply(platform::engine().store().getInt(kAudioKey, 1) != 0);
}

// Static pointers outlive the component, so left set they would still point at nodes of a scene
// that is gone.
void AudioManager::onDestroy() { click = shutter = buy = addMoney = popout = nullptr; }
