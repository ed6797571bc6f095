#include "menus/AudioManager.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<AudioManager> kAudioManager("AudioManager");

}  // namespace

platform::Node* AudioManager::click = nullptr;

void AudioManager::PlayClick() {
  if (!click) return;
  if (auto* source = click->getComponent<platform::AudioSource>()) source->play();
}

void AudioManager::start() { click = platform::engine().tree().findActive("SoundClick"); }

void AudioManager::onDestroy() { click = nullptr; }
