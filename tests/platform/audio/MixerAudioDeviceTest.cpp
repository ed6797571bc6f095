/*
 * Opens the real SDL mixer device on a folder of generated clips and asks SDL_mixer itself how
 * many channels are playing and how loud they are. Voices returned by play are passed back in to
 * restart or stop a sound.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioTestClips.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/io/ScopedEnvironment.h"
#include "platform/io/TempFolder.h"
#include "platform/log/CapturedLog.h"

using platform::AudioDevice;
using testing_support::CapturedLog;
using testing_support::TempFolder;

namespace {

// Runs on SDL's dummy audio driver, which consumes the mix in real time without a sound
// card, so these check the real mixer path on any machine, silently.
class MixerAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the device is opened, as SDL picks its driver then.
    driver.set("SDL_AUDIODRIVER", "dummy");
    // Five seconds is long enough for the tone to be still playing when the channels are counted.
    testing_support::writeTestWav(folder / "tone.wav", 5.0);
    device = platform::openAudioDevice(false, folder.path());
    if (device->silent()) GTEST_SKIP() << "no SDL audio driver could be opened here";
  }

  testing_support::ScopedEnvironment driver{"SDL_AUDIODRIVER"};
  TempFolder folder;
  // Declared last so that it is destroyed first, before the folder and the driver setting.
  std::unique_ptr<AudioDevice> device;
};

TEST_F(MixerAudioDeviceTest, ASourceRestartsItsOwnSoundButTwoSourcesOverlap) {
  AudioDevice::Voice first = device->play("tone", 1, AudioDevice::kNoVoice);
  ASSERT_NE(first, AudioDevice::kNoVoice);
  AudioDevice::Voice again = device->play("tone", 1, first);
  EXPECT_EQ(Mix_Playing(-1), 1);
  device->play("tone", 1, AudioDevice::kNoVoice);
  EXPECT_EQ(Mix_Playing(-1), 2);
  device->stop(again);
  // Stopping an ended voice again must leave the other source's sound alone.
  device->stop(again);
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MixerAudioDeviceTest, ListenerVolumeIsTheMixerMasterVolume) {
  device->setListenerVolume(0);
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
  device->setListenerVolume(0.5f);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
}

TEST_F(MixerAudioDeviceTest, UnreadableClipsAreLoggedOnceAndPlayNothing) {
  std::ofstream(folder / "broken.wav") << "not a wave file";
  CapturedLog log;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(device->play("broken", 1, AudioDevice::kNoVoice), AudioDevice::kNoVoice);
    EXPECT_EQ(device->play("absent", 1, AudioDevice::kNoVoice), AudioDevice::kNoVoice);
  }
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[0].find("broken.wav"), std::string::npos) << log.lines()[0];
  EXPECT_NE(log.lines()[1].find("absent.wav"), std::string::npos) << log.lines()[1];
  // All four requests are recorded, though only two lines were logged.
  EXPECT_EQ(device->playedClips().size(), 4u);
}

}  // namespace
