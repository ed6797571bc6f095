/*
 * Plays "GameScene" with the bridge present and compares the calls recorded by the host with the
 * expected ones. A test clears the record just before the step it judges, so that earlier
 * requests, such as the banner's, don't count. The interaction switch in Input is reached without
 * an engine object, so the fixture turns it on before and after each test, lest a blocked test
 * affect the next.
 */
#include <gtest/gtest.h>

#include "bridge/Input.h"
#include "bridge/TarvaneCMS.h"
#include "platform/host/RecordingHost.h"
#include "platform/store/MemoryStore.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

using platform::HostCall;
using testing_support::TestEngine;

namespace {

// "GameScene" as a run from the start has it: the bridge comes from "Loading".
class BridgeScene : public ::testing::Test {
 protected:
  // Interaction is turned on before the load, and one frame is then enough for the banner request
  // that the first test expects.
  void SetUp() override {
    Input::TurnOnUserInteraction();
    game.loadWithBridge("GameScene");
    game.frames(1);
  }
  void TearDown() override { Input::TurnOnUserInteraction(); }

  // A finger's tap on the middle of the node, in script pixels (origin top-left).
  void tap(const std::string& path) {
    // World rectangles have y up, scripts y down: on a screen 960 high, a node at y 100 with
    // height 40 is tapped at 960 - 120 = 840.
    platform::Rect r = game.node(path).worldRect();
    float x = r.x + r.width / 2;
    float y = static_cast<float>(game.tree().screenHeight()) - (r.y + r.height / 2);
    game.run("tap " + std::to_string(x) + " " + std::to_string(y));
  }
  // Finds the call anywhere in the record and ignores order, repeats and other calls; tests that
  // need the exact sequence compare the whole list.
  bool called(const HostCall& call) {
    const auto& calls = game.host().calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }

  TestEngine game;
};

TEST_F(BridgeScene, TheBridgeOfTheLoadingSceneLivesOnInGameSceneWhereTheAdFrontAsksForTheBanner) {
  EXPECT_EQ(game.tree().sceneName(), "GameScene");
  // The static instance must be the very component on the scene's node, not a second bridge.
  EXPECT_EQ(TarvaneCMS::Instance(), game.node("TarvaneCMS").getComponent<TarvaneCMS>());
  EXPECT_EQ(game.host().calls(), (std::vector<HostCall>{{"showBanner", {"Banner"}}}));
  game.harness().waitSeconds(3);
  EXPECT_TRUE(called({"isActionLoaded", {"app_start"}})) << "the start interstitial goes on across the load";
}

TEST_F(BridgeScene, CategoryAndHomeButtonsAskForTheirPlacementAndStillDoTheirOwnWork) {
  game.host().clear();
  tap("MainCustomGirl/HairButton");
  EXPECT_TRUE(game.isOpen("MainCustomGirl/HairstylePanel"));
  // No wait comes before this check, so the request has to be made by the tap itself.
  EXPECT_EQ(game.host().calls(), (std::vector<HostCall>{{"startAction", {"Category"}}}));

  tap("MainCustomGirl/HairButton");  // confirms the chooser
  game.run("wait 1.2");
  tap("MainCustomGirl/NextButton");
  game.run("wait 1.5");
  ASSERT_TRUE(game.active("MainDressUp"));
  // Drops what the way here asked for, so the Home request can only come from the back button or
  // the wait after it.
  game.host().clear();
  tap("MainDressUp/BackButton");
  game.run("wait 1.5");
  EXPECT_TRUE(game.active("MainCustomGirl"));
  EXPECT_TRUE(called({"startAction", {"Home"}}));
}

TEST_F(BridgeScene, SaveAndShareButtonsAskForTheirPlacementAfterSavingAndSharing) {
  // A tap aims at where the node is at that moment, so each screen change gets time to settle
  // before the next one.
  game.run("wait 1.5");
  tap("MainCustomGirl/NextButton");
  game.run("wait 1.5");
  tap("MainDressUp/NextButton");
  game.run("wait 1.5");
  tap("DressCapture/CameraButton");
  game.run("wait 1.2");
  ASSERT_TRUE(game.isOpen("PhotoPanel"));
  game.host().clear();
  tap("PhotoPanel/SaveButton");
  EXPECT_EQ(game.store().getInt("Save1", 0), 1);
  EXPECT_EQ(game.host().calls(), (std::vector<HostCall>{{"startAction", {"SaveShare"}}}));
  game.run("wait 3.6");
  game.host().clear();
  tap("PhotoPanel/InstagramButton");
  // Guards the two indexed reads below. The share must come first and the placement second.
  ASSERT_EQ(game.host().calls().size(), 2u);
  EXPECT_EQ(game.host().calls()[0].method, "ShareToInstagram");
  EXPECT_EQ(game.host().calls()[1], (HostCall{"startAction", {"SaveShare"}}));
}

// The service covers the screen: until it hands the screen back, taps and the back key
// do nothing.
TEST_F(BridgeScene, TheServiceBlocksTapsAndTheBackKeyUntilItReleasesThem) {
  game.run("callback TarvaneCMS TurnOffUserInteraction");
  game.host().clear();
  tap("MainCustomGirl/HairButton");
  game.run("key back");
  EXPECT_FALSE(game.isOpen("MainCustomGirl/HairstylePanel"));
  EXPECT_FALSE(game.active("ExitDialog"));
  // The tap must not even have caused a placement request.
  EXPECT_TRUE(game.host().calls().empty());

  game.run("callback TarvaneCMS TurnOnUserInteraction");
  // The same tap works now, which shows that the block stopped it before and not a missed
  // position.
  tap("MainCustomGirl/HairButton");
  EXPECT_TRUE(game.isOpen("MainCustomGirl/HairstylePanel"));
  game.run("key back");
  EXPECT_TRUE(game.active("ExitDialog"));
}

TEST_F(BridgeScene, TheStartSequenceReachesTheHostInOrder) {
  game.host().clear();
  testing_support::runScenario(game, "bridge", "start_sequence.txt");
  // The whole list is compared, so order and repeats count: app_start is asked about twice before
  // it is started. The match is case-sensitive, and this banner's name is lower case, unlike the
  // one requested at the scene's start.
  EXPECT_EQ(game.host().calls(), (std::vector<HostCall>{{"showBanner", {"banner"}},
                                                        {"isActionLoaded", {"app_start"}},
                                                        {"isActionLoaded", {"app_start"}},
                                                        {"startAction", {"app_start"}}}));
}

}  // namespace
