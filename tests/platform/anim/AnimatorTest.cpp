/*
 * Runs Animator components inside a test engine, stepping it 0.1 s at a time and comparing node
 * positions, scales and alphas with hand-computed clip values. Parameters and triggers change the
 * state at once, while the clip moves the node only as frames are stepped. Clip events call Probe
 * components, which write to a shared journal that the tests count entries in. The scenes are
 * inline JSON, apart from the anim_panels sample used for ready-made panels and sounds.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/log/CapturedLog.h"
#include "platform/scene/SceneError.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

using platform::Animator;
using testing_support::Probe;
using testing_support::TestEngine;

namespace {

constexpr double kFrame = 0.1;  // a tenth of a second per frame keeps the expected clip times exact

// A panel whose clips are linear, so its position is easy to predict: opening moves it from
// 300 units below its rest position up to rest in 1 s, closing moves it back in 0.5 s.
const char* kLinearPanel = R"({"nodes": [{"name": "Root", "children": [
  {"name": "Panel", "rect": {"anchor": [0.5, 0.5], "size": [200, 100], "pos": [40, 0]},
   "components": [
     {"type": "CanvasGroup"},
     {"type": "Animator",
      "controller": {"open": {"move": {"from": [0, -300], "to": [0, 0]}, "duration": 1},
                     "close": {"move": {"from": [0, 0], "to": [0, -300]}, "duration": 0.5}},
      "events": [{"state": "Open", "time": 0.25, "calls": [{"target": "Root/Listener", "call": "Probe.Ping"}]},
                 {"state": "Open", "time": 0, "calls": [{"target": "Root/Listener", "call": "Probe.Say", "arg": "opening"}]}]}]},
  {"name": "Listener", "components": [{"type": "Probe", "label": "listener"}]}
]}]})";

class AnimatorTest : public ::testing::Test {
 protected:
  // The journal is static and outlives each engine, so entries from an earlier test would
  // otherwise spoil the counts.
  void SetUp() override { Probe::journal().clear(); }

  // Steps the engine directly with kFrame, so clip time is the frame count times 0.1.
  void frames(int count) {
    for (int i = 0; i < count; ++i) game.engine().step(kFrame);
  }
  // The path must lead to a node that has an Animator, as the result is dereferenced without a
  // check.
  Animator& animator(const std::string& path) { return *game.node(path).getComponent<Animator>(); }
  platform::Vec2 position(const std::string& path) { return game.node(path).rect().anchoredPosition; }
  // Loads the linear panel and opens it; its open clip starts with the next frame.
  Animator& openLinearPanel() {
    game.loadText(kLinearPanel);
    animator("Root/Panel").setBool("IsOpen", true);
    return animator("Root/Panel");
  }
  // Counts exact matches. An entry holds the call, then its argument if there is one, then the
  // probe's label, as in "Say opening listener".
  int count(const std::string& entry) {
    return static_cast<int>(std::count(Probe::journal().begin(), Probe::journal().end(), entry));
  }

  TestEngine game;
};

TEST_F(AnimatorTest, APanelStartsClosedAtRestAndIsOpenPlaysTheOpenClipInVirtualTime) {
  game.loadText(kLinearPanel);
  Animator& panel = animator("Root/Panel");
  EXPECT_EQ(panel.currentState(), "Closed");
  EXPECT_FALSE(panel.getBool("IsOpen"));
  // Before any frame the panel already shows the end of its close clip: the rest position (40, 0)
  // plus the offset (0, -300).
  EXPECT_EQ(position("Root/Panel"), (platform::Vec2{40, -300}));

  panel.setBool("IsOpen", true);
  EXPECT_EQ(panel.currentState(), "Open");
  struct Step {
    int frames;
    float y;
  };
  // The frame counts add up: after 1, 5 and 10 frames the clip time is 0.1, 0.5 and 1, giving -300
  // + 300 * time. The last three frames run past the end, where the position holds.
  for (Step s : {Step{1, -270}, Step{4, -150}, Step{5, 0}, Step{3, 0}}) {
    frames(s.frames);
    EXPECT_NEAR(position("Root/Panel").y, s.y, 1e-3) << "at clip time " << panel.stateTime();
    EXPECT_FLOAT_EQ(position("Root/Panel").x, 40);
  }
  EXPECT_TRUE(panel.stateFinished());

  panel.setBool("IsOpen", false);
  // Closing takes 0.5 s, so 0.2 s is 40 percent of the way to -300. The five frames after that
  // pass the end and hold there.
  frames(2);
  EXPECT_NEAR(position("Root/Panel").y, -120, 1e-3);
  frames(5);
  EXPECT_NEAR(position("Root/Panel").y, -300, 1e-3);
}

TEST_F(AnimatorTest, EventsFireOnceWhenTheClipPassesTheirTimeAndAgainOnTheNextPlay) {
  Animator& panel = openLinearPanel();
  frames(1);
  EXPECT_EQ(count("Say opening listener"), 1) << "an event at time 0 fires in the first frame";
  frames(1);
  EXPECT_EQ(count("Ping listener"), 0) << "clip time 0.2 is before the event at 0.25";
  frames(1);
  EXPECT_EQ(count("Ping listener"), 1);
  frames(20);
  EXPECT_EQ(count("Ping listener"), 1) << "a finished clip fires nothing more";

  // No frame runs between closing and reopening, yet the open clip restarts from 0. Three frames
  // then pass both event times again.
  panel.setBool("IsOpen", false);
  panel.setBool("IsOpen", true);
  frames(3);
  EXPECT_EQ(count("Ping listener"), 2);
  EXPECT_EQ(count("Say opening listener"), 2);
}

TEST_F(AnimatorTest, AHiddenPanelKeepsItsClipTimeAndResumesWhenShown) {
  Animator& panel = openLinearPanel();
  // Stops at clip time 0.3, partway through the opening. The ten hidden frames add nothing, so the
  // next visible one gives 0.4 and -300 + 120 = -180.
  frames(3);
  game.node("Root/Panel").setActive(false);
  frames(10);
  EXPECT_NEAR(panel.stateTime(), 0.3f, 1e-5);
  game.node("Root/Panel").setActive(true);
  frames(1);
  EXPECT_NEAR(panel.stateTime(), 0.4f, 1e-5);
  EXPECT_NEAR(position("Root/Panel").y, -180, 1e-3);
}

TEST_F(AnimatorTest, ParametersSetWhileHiddenChangeTheStateSoAReopenedPanelPlaysFromTheStart) {
  Animator& panel = openLinearPanel();
  // 1.2 s is past the end of the 1 s open clip, so the panel is at rest.
  frames(12);
  // Closed and hidden at once, as when the menu changes, then opened again.
  panel.setBool("IsOpen", false);
  game.node("Root/Panel").setActive(false);
  frames(3);
  EXPECT_EQ(panel.currentState(), "Closed");
  game.node("Root/Panel").setActive(true);
  panel.setBool("IsOpen", true);
  frames(1);
  EXPECT_EQ(panel.currentState(), "Open");
  // The position for clip time 0.1 shows that the clip restarted instead of resuming at its end.
  EXPECT_NEAR(position("Root/Panel").y, -270, 1e-3);
}

// Idle has no clip. Bounce needs both its trigger and Ready, lasts 0.4 s and returns to Idle by
// itself. Spin can start from any state, and its 0.5 s loop carries an event at 0.3.
const char* kTriggers = R"({"nodes": [{"name": "Badge", "components": [
  {"type": "Animator", "controller": {
     "parameters": {"Ready": true},
     "triggers": ["Bounce", "Spin"],
     "states": [
       {"name": "Idle"},
       {"name": "Bounce", "clip": {"tracks": [{"property": "scale", "keys": [[0, 1, 1], [0.2, 2, 2], [0.4, 1, 1]]}]}},
       {"name": "Spin", "loop": true, "clip": {"tracks": [{"property": "offset", "keys": [[0, 0, 0], [0.5, 10, 0]]}]}}],
     "transitions": [
       {"from": "Idle", "to": "Bounce", "trigger": "Bounce", "if": {"Ready": true}},
       {"from": "Bounce", "to": "Idle", "atEnd": true},
       {"from": "*", "to": "Spin", "trigger": "Spin"}]},
   "events": [{"state": "Spin", "time": 0.3, "calls": [{"target": "Badge", "call": "Probe.Ping"}]}]},
  {"type": "Probe", "label": "badge"}]}]})";

TEST_F(AnimatorTest, TriggersAreUsedUpByTheTransitionTheyStartAndWaitWhileNoneCanTakeThem) {
  game.loadText(kTriggers);
  Animator& badge = animator("Badge");
  badge.setBool("Ready", false);
  badge.setTrigger("Bounce");
  EXPECT_EQ(badge.currentState(), "Idle") << "the transition also needs Ready";
  // getBool reads triggers as well as ordinary parameters, which is how a pending trigger can be
  // seen.
  EXPECT_TRUE(badge.getBool("Bounce")) << "an unused trigger stays set";
  // Setting a parameter evaluates the transitions again, so the waiting trigger fires here without
  // a new setTrigger or a frame.
  badge.setBool("Ready", true);
  EXPECT_EQ(badge.currentState(), "Bounce");
  EXPECT_FALSE(badge.getBool("Bounce"));

  // Two frames reach the middle key at 0.2, where the scale is 2; two more reach the clip's end at
  // 0.4.
  frames(2);
  EXPECT_NEAR(game.node("Badge").rect().scale.x, 2, 1e-5);
  frames(2);
  EXPECT_EQ(badge.currentState(), "Idle") << "Bounce returns to Idle when its clip ends";

  // Ready is cleared first so that the trigger stays pending. With Ready set, setTrigger would
  // start Bounce at once and leave nothing to reset.
  badge.setBool("Ready", false);
  badge.setTrigger("Bounce");
  badge.resetTrigger("Bounce");
  badge.setBool("Ready", true);
  EXPECT_EQ(badge.currentState(), "Idle") << "a reset trigger starts nothing";
}

TEST_F(AnimatorTest, ALoopingStateWrapsItsClipAndFiresItsEventsEveryRound) {
  game.loadText(kTriggers);
  Animator& badge = animator("Badge");
  badge.setTrigger("Spin");
  frames(7);  // clip time 0.7 = one round of 0.5 and 0.2 of the next
  EXPECT_NEAR(badge.stateTime(), 0.2f, 1e-5);
  // 0.2 s into a 0.5 s round is 40 percent of the way to 10.
  EXPECT_NEAR(game.node("Badge").rect().anchoredPosition.x, 4, 1e-3);
  EXPECT_EQ(count("Ping badge"), 1);
  // Twelve frames make 1.2 s in total. The event was passed at 0.3 and 0.8, and the third time
  // would be 1.3.
  frames(5);
  EXPECT_EQ(count("Ping badge"), 2);
  badge.setTrigger("Spin");
  EXPECT_EQ(badge.currentState(), "Spin") << "an any-state transition does not restart its own target";
  // No transition took the trigger, so it stays set.
  EXPECT_TRUE(badge.getBool("Spin"));
}

TEST_F(AnimatorTest, AlphaTracksDriveTheCanvasGroupAndTheImageAndAreSkippedWithoutThem) {
  game.loadText(R"({"nodes": [
    {"name": "Menu", "components": [{"type": "CanvasGroup", "alpha": 0.8}, {"type": "Animator", "controller": "menu"}]},
    {"name": "Tint", "components": [{"type": "Image", "color": "FFFFFF80"},
                                    {"type": "Animator", "controller": {"open": "imageFadeIn", "close": "imageFadeOut"}}]},
    {"name": "Bare", "components": [{"type": "Animator", "controller": "pop"}]}]})");
  auto* group = game.node("Menu").getComponent<platform::CanvasGroup>();
  auto* image = game.node("Tint").getComponent<platform::Image>();
  // The starting pose is applied by the load itself, before any frame, so a closed menu is never
  // drawn open.
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FLOAT_EQ(image->color().a, 0);
  for (const char* path : {"Menu", "Tint", "Bare"}) animator(path).setBool("IsOpen", true);
  frames(5);
  EXPECT_FLOAT_EQ(group->alpha, 0.8f) << "alpha is a factor on the rest value";
  // The colour's alpha byte 80 is hexadecimal, 128 of 255. The fade ends at this rest value, not
  // at full opacity.
  EXPECT_NEAR(image->color().a, 128 / 255.0f, 1e-5);
  // Bare has neither a CanvasGroup nor an Image, yet its animator still brings the scale to 1.
  EXPECT_EQ(game.node("Bare").getComponent<platform::CanvasGroup>(), nullptr);
  EXPECT_EQ(game.node("Bare").rect().scale, (platform::Vec2{1, 1}));
}

TEST_F(AnimatorTest, ReadyMadePanelsSlideOneParentSizeOffTheirEdge) {
  game.load("anim_panels");
  // The distance depends on the parent, so it is read from the scene instead of being written as a
  // number.
  platform::Vec2 parent = game.node("AnimatorSample/Panel").parentSize();
  EXPECT_NEAR(position("AnimatorSample/Panel").y, -parent.y, 1e-3);
  animator("AnimatorSample/Panel").setBool("IsOpen", true);
  frames(4);
  EXPECT_NEAR(position("AnimatorSample/Panel").y, 0, 1e-3);
}

TEST_F(AnimatorTest, TheSampleScenePopupSoundsItsClipThroughAnEvent) {
  auto silent = std::make_unique<platform::SilentAudioDevice>();
  // Keeps a plain pointer for the checks, because ownership of the device moves to the engine on
  // the next line.
  auto* device = silent.get();
  game.engine().provide<platform::AudioDevice>(std::move(silent));
  game.load("anim_panels");
  animator("AnimatorSample/Popup").setBool("IsOpen", true);
  animator("AnimatorSample/Badge").setTrigger("Bounce");
  frames(2);
  // Both animators have started, but only the popup plays a sound. This must be an ASSERT because
  // the next line reads the first entry.
  ASSERT_EQ(device->playedClips().size(), 1u);
  EXPECT_EQ(device->playedClips()[0].clip, "popout");
  frames(10);
  EXPECT_EQ(animator("AnimatorSample/Badge").currentState(), "Idle");
  EXPECT_EQ(game.node("AnimatorSample/Popup").rect().scale, (platform::Vec2{1, 1}));
}

TEST_F(AnimatorTest, ParametersSetBeforeTheAnimatorWakesAreKeptAndUnknownOnesAreLogged) {
  testing_support::CapturedLog log;
  game.loadText(kTriggers);
  Animator& badge = animator("Badge");
  // IsOpen is not declared by this controller. The value is still stored and can be read back,
  // with one log line as the only complaint.
  badge.setBool("IsOpen", true);
  EXPECT_TRUE(badge.getBool("IsOpen"));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("has no parameter 'IsOpen'"), std::string::npos) << log.lines()[0];

  // This animator belongs to no node and never runs a frame, so its parameters and starting state
  // must come from the controller alone.
  Animator fresh;
  fresh.controller = platform::readyMadeController("panel");
  EXPECT_FALSE(fresh.getBool("IsOpen"));
  EXPECT_EQ(fresh.currentState(), "Closed");

  game.loadText(R"({"nodes": [{"name": "Bare", "components": [{"type": "Animator"}]}]})");
  Animator& bare = animator("Bare");
  bare.setBool("IsOpen", true);
  EXPECT_TRUE(bare.getBool("IsOpen"));
  EXPECT_EQ(bare.currentState(), "");
  // The count is still the one line logged for the badge.
  EXPECT_EQ(log.lines().size(), 1u) << "an animator without a controller takes any parameter quietly";
}

TEST_F(AnimatorTest, BadControllersFailTheLoadNamingTheField) {
  struct Case {
    const char* controller;
    const char* message;
  };
  // Each controller breaks one rule: an unknown name, a missing close clip, a target that is not a
  // state, an undeclared trigger, an undeclared parameter, a zero speed, and a key the reader does
  // not know.
  for (Case c :
       {Case{R"("drawer")", "not a ready-made controller"},
        Case{R"({"open": "fadeIn"})", "both \"open\" and \"close\""},
        Case{R"({"states": [{"name": "A"}], "transitions": [{"to": "B"}]})", "not a state"},
        Case{R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "trigger": "Go"}]})", "add it to \"triggers\""},
        Case{R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "if": {"Open": true}}]})",
             "add it to \"parameters\""},
        Case{R"({"states": [{"name": "A", "speed": 0}]})", "speed above 0"},
        Case{R"({"states": [{"name": "A"}], "exit": "A"})", "unknown key 'exit'"}}) {
    // The controller text is spliced in as raw JSON, so a case may be either a quoted name or an
    // object.
    std::string scene = std::string(R"({"nodes": [{"name": "N", "components": [{"type": "Animator", "controller": )") +
                        c.controller + "}]}]}";
    try {
      game.loadText(scene);
      ADD_FAILURE() << c.controller << " was accepted";
    } catch (const platform::SceneError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("controller"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
