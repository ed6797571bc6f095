/*
 * Checks how Input hides touches and keys while user interaction is blocked, and how the block
 * handles the UI's event dispatcher. The fixture loads a scene with both components; tests feed
 * raw input to the engine, run the tree's updates so that Input copies it, and read the result
 * through Input's static members. Blocking stores the current dispatcher in Input::last and
 * disables it; releasing enables it again.
 */
#include <gtest/gtest.h>

#include "bridge/Input.h"
#include "platform/ui/EventDispatcher.h"
#include "platform/ui/EventSystem.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// A scene with the gate and an event system; the gate's state is class-wide, so every
// test starts released.
class InputGate : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::TurnOnUserInteraction();
    game.loadText(R"({"nodes": [{"name": "Gate", "components": [{"type": "Input"}, {"type": "EventSystem"}]}]})");
  }
  // Runs even after a failed ASSERT, and before the game member is destroyed, so a block left on
  // is released while the engine still exists.
  void TearDown() override { Input::TurnOnUserInteraction(); }

  platform::InputState& raw() { return game.engine().input(); }
  platform::EventDispatcher& dispatcher() {
    return game.node("Gate").getComponent<platform::EventSystem>()->dispatcher();
  }

  TestEngine game;
};

// A finger down across the block stays unseen until it is lifted (it must never click);
// from the first copy after the release, new touches and keys are reported.
TEST_F(InputGate, BlockedItReportsNothingFromTheFirstCopyAndNewInputFromTheFirstCopyAfter) {
  raw().beginTouch(0, {100, 200});
  raw().pressKey(platform::kKeyEscape);
  game.engine().tree().runUpdates();
  EXPECT_EQ(Input::touchCount, 1);
  EXPECT_TRUE(Input::GetKeyDown(platform::kKeyEscape));
  EXPECT_EQ(Input::GetTouch(0).position, (platform::Vec2{100, 200}));

  Input::TurnOffUserInteraction();
  EXPECT_FALSE(Input::GetKeyDown(platform::kKeyEscape)) << "keys are refused at once";
  EXPECT_FALSE(Input::GetKey(platform::kKeyEscape));
  EXPECT_EQ(Input::GetTouch(0).position, (platform::Vec2{})) << "a blocked touch is all zeros";
  // touchCount, touches and mousePosition are refreshed when the updates run, so they are checked
  // only after another pass; the queries above needed none.
  game.engine().tree().runUpdates();
  EXPECT_EQ(Input::touchCount, 0);
  EXPECT_TRUE(Input::touches.empty());
  EXPECT_EQ(Input::mousePosition, (platform::Vec3{-55555, 555555, 55555}));

  Input::TurnOnUserInteraction();
  game.engine().tree().runUpdates();
  EXPECT_EQ(Input::touchCount, 0) << "the finger down when the block began";
  raw().beginTouch(1, {300, 400});
  game.engine().tree().runUpdates();
  EXPECT_EQ(Input::touchCount, 1);
  // The index counts reported touches, not fingers: finger 1 is at index 0 because finger 0 is
  // still hidden.
  EXPECT_EQ(Input::GetTouch(0).position, (platform::Vec2{300, 400}));
  // Only the tree's updates have run since the key was pressed, not a whole frame, so it still
  // counts as newly pressed.
  EXPECT_TRUE(Input::GetKeyDown(platform::kKeyEscape));
}

TEST_F(InputGate, TheBlockSwitchesTheCurrentDispatcherOffAndTheReleaseRestoresIt) {
  ASSERT_EQ(platform::EventDispatcher::current(), &dispatcher());
  Input::TurnOffUserInteraction();
  EXPECT_FALSE(dispatcher().enabled());
  EXPECT_TRUE(Input::overRideNeeded);
  Input::TurnOnUserInteraction();
  EXPECT_TRUE(dispatcher().enabled());
  EXPECT_EQ(platform::EventDispatcher::current(), &dispatcher());
  EXPECT_FALSE(Input::overRideNeeded);
}

TEST_F(InputGate, TheBlockDoesNotNestOneReleaseEndsTwoBlocks) {
  Input::TurnOffUserInteraction();
  Input::TurnOffUserInteraction();
  // The first block leaves the dispatcher current though disabled, so the second finds it again;
  // the block is a flag, not a count.
  EXPECT_EQ(Input::last, &dispatcher()) << "the second block saves the dispatcher current then";
  Input::TurnOnUserInteraction();
  EXPECT_FALSE(Input::overRideNeeded);
  EXPECT_TRUE(dispatcher().enabled());
}

TEST_F(InputGate, ReleasingWithoutABlockChangesNothing) {
  dispatcher().setEnabled(false);
  Input::TurnOnUserInteraction();
  EXPECT_FALSE(dispatcher().enabled()) << "a release that was never blocked touches no dispatcher";
  EXPECT_FALSE(Input::overRideNeeded);
}

TEST_F(InputGate, ABlockWithNoDispatcherIsReleasedByClearingTheStateOnly) {
  {
    // Taking over as current and then being destroyed leaves none current, while the scene's own
    // dispatcher lives on.
    platform::EventDispatcher gone;
    gone.makeCurrent();
  }  // leaves no dispatcher current
  ASSERT_EQ(platform::EventDispatcher::current(), nullptr);
  Input::TurnOffUserInteraction();
  EXPECT_EQ(Input::last, nullptr);
  EXPECT_TRUE(dispatcher().enabled()) << "a dispatcher that was not current is left alone";
  Input::TurnOnUserInteraction();
  EXPECT_FALSE(Input::overRideNeeded);
  EXPECT_EQ(platform::EventDispatcher::current(), nullptr);
}

// The saved dispatcher died with its scene: the release must not reach it (the sanitizer
// build catches a use after free).
TEST_F(InputGate, ADispatcherGoneWithItsSceneIsNotTouchedOnRelease) {
  Input::TurnOffUserInteraction();
  // Replaces the scene that owned the dispatcher saved by the block; the new one has no
  // EventSystem, so there is no dispatcher to restore.
  game.loadText(R"({"nodes": [{"name": "Other", "components": [{"type": "Input"}]}]})");
  Input::TurnOnUserInteraction();
  EXPECT_FALSE(Input::overRideNeeded);
}

}  // namespace
