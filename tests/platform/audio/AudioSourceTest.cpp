/*
 * Plays AudioSource components against a silent device that records each request instead of making
 * sound. The tests read that record to see which clips were played, in what order and at which
 * source and listener volumes. The listener volume is static and shared by all sources, and the
 * last test covers how it behaves from one engine to the next.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/log/CapturedLog.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Event.h"
#include "support/TestEngine.h"

using platform::AudioListener;
using platform::AudioSource;
using platform::PlayedClip;
using testing_support::TestEngine;

namespace {

// Jingle starts inactive, so its playOnAwake must not sound during the load.
const char* kSounds = R"({"nodes": [
  {"name": "SoundClick", "components": [{"type": "AudioSource", "clip": "click", "volume": 0.5}]},
  {"name": "Jingle", "active": false, "components": [{"type": "AudioSource", "clip": "buy", "playOnAwake": true}]}
]})";

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto silent = std::make_unique<platform::SilentAudioDevice>();
    // The engine takes ownership below; this pointer is only for reading the record and stays
    // usable while the engine holds the device.
    device = silent.get();
    game.engine().provide<platform::AudioDevice>(std::move(silent));
    game.loadText(kSounds);
  }

  AudioSource& source(const std::string& path) { return *game.node(path).getComponent<AudioSource>(); }
  std::vector<std::string> clipNames() const {
    std::vector<std::string> names;
    for (const PlayedClip& played : device->playedClips()) names.push_back(played.clip);
    return names;
  }

  TestEngine game;
  platform::SilentAudioDevice* device = nullptr;
};

TEST_F(AudioSourceTest, PlayBindingPlaysTheClipAtTheSourceVolume) {
  // Looks Play up by name in the component registry instead of calling play(), so the binding
  // itself is tested.
  const auto* op = platform::ComponentRegistry::global().find("AudioSource")->operation("Play");
  ASSERT_NE(op, nullptr);
  platform::callOperation(source("SoundClick"), *op, {});
  ASSERT_EQ(device->playedClips().size(), 1u);
  EXPECT_EQ(device->playedClips()[0].clip, "click");
  EXPECT_FLOAT_EQ(device->playedClips()[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(device->playedClips()[0].listenerVolume, 1.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheNodeIsShownAndNotWhileHidden) {
  EXPECT_TRUE(device->playedClips().empty());
  // Shown twice with a hide in between, which gives two entries for "buy".
  game.node("Jingle").setActive(true);
  game.node("Jingle").setActive(false);
  game.node("Jingle").setActive(true);
  EXPECT_EQ(clipNames(), (std::vector<std::string>{"buy", "buy"}));
}

TEST_F(AudioSourceTest, MutedSoundsStillPlaySilentlyAndUnmutingRestoresFullVolume) {
  AudioListener::setVolume(0);
  source("SoundClick").play();
  AudioListener::setVolume(1);
  source("SoundClick").play();
  ASSERT_EQ(device->playedClips().size(), 2u);
  // Each entry keeps the listener volume from the moment of its play, so the first still reads 0
  // after unmuting.
  EXPECT_FLOAT_EQ(device->playedClips()[0].listenerVolume, 0.0f);
  EXPECT_FLOAT_EQ(device->playedClips()[1].listenerVolume, 1.0f);
  EXPECT_FLOAT_EQ(device->listenerVolume(), 1.0f);
}

TEST_F(AudioSourceTest, ListenerVolumeIsClampedAndPassedToTheDevice) {
  struct Case {
    float set;
    float expected;
  };
  // The range is 0 to 1: -0.5 becomes 0 and 3 becomes 1, both in the listener and in the device.
  for (Case c : {Case{-0.5f, 0}, Case{0.25f, 0.25f}, Case{3, 1}}) {
    AudioListener::setVolume(c.set);
    EXPECT_FLOAT_EQ(AudioListener::volume(), c.expected) << c.set;
    EXPECT_FLOAT_EQ(device->listenerVolume(), c.expected) << c.set;
  }
}

TEST_F(AudioSourceTest, TheSampleSoundsAllFindTheirClipsAndAMissingClipIsLoggedOnce) {
  testing_support::CapturedLog log;
  game.load("sound_effects");
  for (auto* sound : game.tree().findAll<AudioSource>(false)) sound->play();
  EXPECT_EQ(clipNames(), (std::vector<std::string>{"click", "shutter", "buy", "add_money", "popout"}));
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();

  AudioSource& click = source("Sounds/SoundClick");
  click.clip = "no_such_sound";
  click.play();
  // The second play of the same missing clip must add no log line.
  click.play();
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("no_such_sound.wav"), std::string::npos) << log.lines()[0];
}

TEST(AudioListenerTest, EachEngineStartsAtFullVolumeAndWithoutADeviceSourcesPlayIntoNothing) {
  {
    // This engine is destroyed before the next one is made. The static volume would stay at 0 if a
    // new engine did not reset it.
    TestEngine muted;
    AudioListener::setVolume(0);
  }
  TestEngine game;
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  game.loadText(kSounds);
  // Covers both ways a sound starts, by a call and by showing a node, with no device to receive
  // it.
  game.node("SoundClick").getComponent<AudioSource>()->play();
  game.node("Jingle").setActive(true);
  game.frames(2);
  EXPECT_EQ(game.engine().find<platform::AudioDevice>(), nullptr);
}

}  // namespace
