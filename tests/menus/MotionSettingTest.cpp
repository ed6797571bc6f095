#include <gtest/gtest.h>

#include "platform/scene/Node.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Image.h"
#include "support/GameScenePaths.h"
#include "support/TestEngine.h"

using testing_support::kDressUp;
using testing_support::kMain;
using testing_support::TestEngine;

namespace {

// The girl's idle life in the real "GameScene": she blinks every few seconds on the main and
// dress-up stages, breathes and her hair sways, and the motion button stills all of it.
class IdleLife : public ::testing::Test {
 protected:
  void start() {
    game.load("GameScene");
    game.run("frames 2");
  }
  float lidsAlpha(const std::string& stage) { return game.image(stage + lids(stage)).color().a; }
  static std::string lids(const std::string& stage) {
    return stage == kMain ? "eyelidsContainer" : "eyelidsContainerDressUp";
  }
  platform::Vec2 scale(const std::string& path) { return game.node(path).rect().scale; }
  platform::Vec2 position(const std::string& path) { return game.node(path).rect().anchoredPosition; }

  TestEngine game;
};

// The first blink of the loop closes the eyes from 3.45 s to 3.55 s of the stage's life.
constexpr float kBeforeBlink = 3.0f;
constexpr float kInBlink = 3.5f;

TEST_F(IdleLife, TheGirlBlinksWithLidsOfHerSkinToneAndBreathes) {
  start();
  const platform::Vec2 restHair = position(kMain + "hairContainer");
  game.run("wait 1");
  EXPECT_EQ(lidsAlpha(kMain), 0.0f) << "eyes open between blinks";
  EXPECT_GT(scale("MainCustomGirl/MainStage").y, 1.0f) << "breathing in";
  EXPECT_NE(position(kMain + "hairContainer").x, restHair.x) << "the hair sways";
  game.run("wait 2.5");
  EXPECT_EQ(lidsAlpha(kMain), 1.0f) << "eyes closed in the blink";
  EXPECT_EQ(game.sprite(kMain + "eyelidsContainer"), "eyelids01");

  // A skin tone tried on the preview gives the lids its tone at once.
  game.run("press MainCustomGirl/SkinToneButton\nwait 1.2\npress MainCustomGirl/SkinTonePanel/SkinTone05\nframes 1");
  EXPECT_EQ(game.sprite(kMain + "eyelidsContainer"), "eyelids05");
}

TEST_F(IdleLife, TheMotionButtonStillsTheGirlOnEveryStageAndIsKept) {
  start();
  game.run("press MainCustomGirl/MotionButton\nframes 1");
  EXPECT_EQ(game.store().getInt("Motion", 1), 0);
  EXPECT_TRUE(game.active("MainCustomGirl/MotionButton/Off"));
  auto expectStill = [&](const std::string& stage) {
    for (float t : {kBeforeBlink / 2, kInBlink - kBeforeBlink / 2}) {
      game.run("wait " + std::to_string(t));
      EXPECT_EQ(lidsAlpha(stage), 0.0f) << stage;
      EXPECT_EQ(scale(stage.substr(0, stage.size() - 1)).y, 1.0f) << stage;
      EXPECT_EQ(position(stage + (stage == kMain ? "hairContainer" : "hairContainerDressUp")).x, 0.0f) << stage;
    }
  };
  expectStill(kMain);
  game.run("press MainCustomGirl/NextButton\nwait 1.5");
  expectStill(kDressUp);

  game.run("press MainDressUp/BackButton\nwait 1.5\npress MainCustomGirl/MotionButton\nwait 1");
  EXPECT_EQ(game.store().getInt("Motion", 0), 1);
  EXPECT_FALSE(game.active("MainCustomGirl/MotionButton/Off"));
  EXPECT_NE(scale("MainCustomGirl/MainStage").y, 1.0f) << "breathing again";
}

TEST_F(IdleLife, AStoredStillSettingHoldsFromTheStart) {
  game.store().setInt("Motion", 0);
  start();
  game.run("wait " + std::to_string(kInBlink));
  EXPECT_EQ(lidsAlpha(kMain), 0.0f);
  EXPECT_EQ(scale("MainCustomGirl/MainStage").y, 1.0f);
  EXPECT_TRUE(game.active("MainCustomGirl/MotionButton/Off"));
}

}  // namespace
