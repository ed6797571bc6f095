/*
 * Pins down when components are called: awake, enable, start, update, disable and destroy, and
 * besides these their tasks, scheduled calls, bound events and pauses. A test loads a small scene,
 * steps the engine by whole frames and compares the journal written by the Probe components with
 * the entries it expects. The journal is reached through a static function and outlives a single
 * test, so the fixture empties it before a test begins, and tests empty it again between steps to
 * see just what the next step adds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/scene/SendMessage.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

using testing_support::Probe;
using testing_support::TestEngine;

namespace {

std::vector<std::string>& journal() { return Probe::journal(); }

// Gives the place of the first equal entry, or -1 when there is none; the tests here ask just
// whether it is -1.
std::ptrdiff_t indexOf(const std::string& entry) {
  auto it = std::find(journal().begin(), journal().end(), entry);
  return it == journal().end() ? -1 : it - journal().begin();
}

class LifecycleTest : public ::testing::Test {
 protected:
  // The engine is a member and so is built before SetUp runs; clearing here also drops whatever
  // its construction wrote.
  void SetUp() override { journal().clear(); }
  TestEngine game;
};

const char* kTwoPanels = R"({"nodes": [
  {"name": "Root", "components": [{"type": "Probe", "label": "root", "logUpdates": true}], "children": [
    {"name": "Shown", "components": [{"type": "Probe", "label": "shown", "logUpdates": true}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Probe", "label": "hidden", "logUpdates": true}]}
  ]}]})";

TEST_F(LifecycleTest, EveryComponentIsCreatedBeforeAnyStartsAndHiddenOnesStartWhenShown) {
  game.loadText(kTwoPanels);
  // Awake reaches the hidden node as well, while enable and start leave it out. The calls come in
  // whole passes over the tree, so a start may count on the awake and enable of its neighbours.
  std::vector<std::string> expected = {"awake root",   "awake shown", "awake hidden", "enable root",
                                       "enable shown", "start root",  "start shown"};
  EXPECT_EQ(journal(), expected);

  journal().clear();
  game.frames(1);
  EXPECT_EQ(journal(), (std::vector<std::string>{"update root", "update shown"}));

  journal().clear();
  game.node("Root/Hidden").setActive(true);
  game.frames(1);
  // The newly shown node is enabled and started before the first update of the frame, and then
  // updates in its place in the tree, all in that one frame.
  EXPECT_EQ(journal(), (std::vector<std::string>{"enable hidden", "start hidden", "update root", "update shown",
                                                 "update hidden"}));
}

TEST_F(LifecycleTest, HidingAParentDisablesItsSubtreeAtOnceAndStopsItsFrames) {
  game.loadText(kTwoPanels);
  journal().clear();
  game.node("Root").setActive(false);
  // No frame has run since setActive, so the disable calls come from setActive itself. The hidden
  // node has no entry because it was never enabled.
  EXPECT_EQ(journal(), (std::vector<std::string>{"disable root", "disable shown"}));
  journal().clear();
  game.frames(3);
  EXPECT_TRUE(journal().empty());
}

TEST_F(LifecycleTest, AComponentOutOfTheUpdateWalkKeepsItsOtherCallsAndComesBackWhenAsked) {
  game.loadText(kTwoPanels);
  auto& shown = *game.node("Root/Shown").getComponent<Probe>();
  shown.setUpdating(false);
  journal().clear();
  game.frames(2);
  EXPECT_EQ(journal(), (std::vector<std::string>{"update root", "update root"}));
  journal().clear();
  game.node("Root/Shown").setActive(false);
  game.node("Root/Shown").setActive(true);
  game.frames(1);
  // There is no second start: showing a component again enables it, but its start was already done
  // at load.
  EXPECT_EQ(journal(), (std::vector<std::string>{"disable shown", "enable shown", "update root"}))
      << "hiding and showing it again does not bring it back to the frames";
  journal().clear();
  shown.setUpdating(true);
  game.node("Root/Hidden").setActive(true);  // the tree changes in the same frame
  game.frames(1);
  // The returning component updates between root and hidden, in tree order, not at the end of the
  // walk where a late arrival might be put.
  EXPECT_EQ(journal(), (std::vector<std::string>{"enable hidden", "start hidden", "update root", "update shown",
                                                 "update hidden"}));
  journal().clear();
  game.node("Root/Hidden").getComponent<Probe>()->setUpdating(false);
  game.node("Root/Shown").destroy();  // leaves the walk at the end of the frame
  game.frames(2);
  // The disable comes at once from destroy(), and the destroy call falls at the end of the first
  // frame, hence between the two root updates. The hidden probe is silent because it was taken out
  // of the walk just before.
  EXPECT_EQ(journal(), (std::vector<std::string>{"disable shown", "update root", "destroy shown", "update root"}));
}

TEST_F(LifecycleTest, TasksWaitInVirtualTimeAndResumeAfterTheFrameIsDrawn) {
  game.loadText(R"({"nodes": [{"name": "A", "components": [{"type": "Probe", "label": "a", "waitSeconds": 1.1}]}]})");
  EXPECT_NE(indexOf("task begins a"), -1) << "a task runs at once up to its first wait";
  game.frames(65);
  EXPECT_EQ(indexOf("task waited a"), -1) << "65 frames are 1.083 s";
  game.frames(1);
  EXPECT_NE(indexOf("task waited a"), -1) << "the 66th frame reaches 1.1 s";
  // The task waits in stages: once the seconds are over it waits for one more frame, so this entry
  // cannot come in the same frame as the last one.
  EXPECT_EQ(indexOf("task next frame a"), -1);
  game.frames(1);
  EXPECT_NE(indexOf("task next frame a"), -1);
  EXPECT_NE(indexOf("task end of frame a"), -1) << "end of frame comes in the same frame";
  EXPECT_EQ(game.tree().tasks().taskCount(), 0u);
}

TEST_F(LifecycleTest, ATaskEndsWhenItsNodeIsHiddenAndDoesNotComeBack) {
  game.loadText(R"({"nodes": [{"name": "A", "components": [{"type": "Probe", "label": "a", "waitSeconds": 0.5}]}]})");
  game.frames(10);
  // The wait needs 30 frames (0.5 s at 60 a second) and has had 10. The 60 frames run after
  // showing the node again would be plenty for a task that had merely been held.
  game.node("A").setActive(false);
  EXPECT_EQ(game.tree().tasks().taskCount(), 0u);
  game.node("A").setActive(true);
  game.frames(60);
  EXPECT_EQ(indexOf("task waited a"), -1);
}

TEST_F(LifecycleTest, ScheduledCallsRunByNameAfterTheirDelay) {
  game.loadText(R"({"nodes": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})");
  auto* probe = game.node("A").getComponent<Probe>();
  probe->invoke("Ping", 0.5);
  probe->invoke("Hide", 0.25);
  probe->invoke("Ping", 2.0);
  // Cancelling by name drops the Pings scheduled so far and leaves Hide and the later Ping alone.
  // By frame 30 (14 + 1 + 15, which is 0.5 s) a first Ping that survived would make the count 2.
  probe->cancelInvoke("Ping");
  probe->invoke("Ping", 0.5);
  game.frames(14);
  EXPECT_TRUE(game.node("A").activeSelf());
  game.frames(1);
  EXPECT_FALSE(game.node("A").activeSelf()) << "0.25 s is the 15th frame";
  game.frames(15);
  EXPECT_NE(indexOf("Ping a"), -1) << "scheduled calls still run on a hidden node";
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "Ping a"), 1);
}

TEST_F(LifecycleTest, AFailingCallIsLoggedAndTheFrameGoesOn) {
  game.loadText(R"({"nodes": [{"name": "A", "components": [
      {"type": "Probe", "label": "bad", "failIn": "update"}, {"type": "Probe", "label": "good", "logUpdates": true}]}]})");
  journal().clear();
  game.frames(1);
  // The failing probe writes its entry before it throws, and the next component on the same node
  // still gets its update.
  EXPECT_EQ(journal(), (std::vector<std::string>{"update bad", "update good"}));
  auto lines = platform::log().lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("Exception in Probe.update on 'A': probe bad fails in update"), std::string::npos)
      << lines.back();
}

// A component whose awake or start refused its data is not run half set up: a carousel whose
// start threw went on to update past an empty table.
TEST_F(LifecycleTest, AComponentWhoseAwakeOrStartThrewIsNeverCalledAgain) {
  game.loadText(R"({"nodes": [{"name": "A", "components": [
      {"type": "Probe", "label": "early", "failIn": "awake", "logUpdates": true},
      {"type": "Probe", "label": "late", "failIn": "start", "logUpdates": true, "waitSeconds": 1},
      {"type": "Probe", "label": "good", "logUpdates": true,
       "onPoke": [{"target": "A", "call": "Probe.Ping"}]}]}]})");
  // Early has no enable or start after its awake threw; late still has both, as its failure comes
  // in start itself.
  EXPECT_EQ(journal(), (std::vector<std::string>{"awake early", "awake late", "awake good", "enable late",
                                                 "enable good", "start late", "start good"}));
  auto& a = game.node("A");
  // Switched-off probes stay on the node and are still found, in the order written: 0 is early, 1
  // is late, 2 is good.
  auto probes = a.getComponentsInChildren<Probe>(true);
  ASSERT_EQ(probes.size(), 3u);
  EXPECT_TRUE(probes[0]->inert());
  EXPECT_TRUE(probes[1]->inert());
  EXPECT_FALSE(probes[2]->inert());
  journal().clear();
  game.frames(2);
  game.engine().setPaused(true);
  game.engine().setPaused(false);
  probes[2]->onPoke.invoke();  // an event bound to Probe.Ping on A reaches the first Probe only if it is live
  platform::callByName(*probes[1], "Ping", "");
  a.setActive(false);
  a.setActive(true);
  // Ninety frames are 1.5 s, longer than the 1 s wait of late, so a task it had wrongly begun
  // would show up by then.
  game.frames(90);
  for (const auto& entry : journal()) {
    EXPECT_EQ(entry.find("early"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("late"), std::string::npos) << entry;
  }
  EXPECT_NE(indexOf("update good"), -1);
  int switchedOff = 0;
  for (const auto& line : platform::log().lines())
    if (line.find("is switched off for this scene") != std::string::npos) ++switchedOff;
  EXPECT_EQ(switchedOff, 2) << "once for each, not every frame";
}

TEST_F(LifecycleTest, NodesDestroyedDuringAFrameLeaveAtItsEnd) {
  game.loadText(R"({"nodes": [{"name": "A", "components": [{"type": "Probe", "label": "a"}],
      "children": [{"name": "B", "components": [{"type": "Probe", "label": "b", "logUpdates": true}]}]}]})");
  journal().clear();
  game.node("A/B").destroy();
  // Destroying takes two steps: the disable is immediate, the destroy call and the removal from
  // the parent wait for the end of the frame.
  EXPECT_EQ(journal(), (std::vector<std::string>{"disable b"}));
  EXPECT_NE(game.node("A").child("B"), nullptr) << "still there until the frame ends";
  game.frames(1);
  EXPECT_EQ(journal(), (std::vector<std::string>{"disable b", "destroy b"}));
  EXPECT_EQ(game.node("A").child("B"), nullptr);
}

TEST_F(LifecycleTest, BoundEventsCallOperationsWithTheirArguments) {
  game.loadText(R"({"nodes": [
    {"name": "Sender", "components": [{"type": "Probe", "label": "s", "peer": "Receiver", "target": "./Child",
      "onPoke": [{"target": "Receiver", "call": "Probe.Hit", "arg": 7},
                 {"target": "Receiver", "call": "Probe.Say", "arg": "hello"},
                 {"target": "Receiver", "call": "Probe.Ping"}]}],
     "children": [{"name": "Child"}]},
    {"name": "Receiver", "components": [{"type": "Probe", "label": "r"}]}]})");
  auto* sender = game.node("Sender").getComponent<Probe>();
  // The receiver is written after the sender, so references have to be resolved once the nodes
  // exist. A peer resolves to the component on the named node, a target to the node itself.
  EXPECT_EQ(sender->peer, game.node("Receiver").getComponent<Probe>());
  EXPECT_EQ(sender->target, &game.node("Sender/Child"));
  journal().clear();
  sender->onPoke.invoke();
  EXPECT_EQ(journal(), (std::vector<std::string>{"Hit 7 r", "Say hello r", "Ping r"}));
}

TEST_F(LifecycleTest, PauseAndResumeReachEveryLiveComponent) {
  game.loadText(kTwoPanels);
  journal().clear();
  game.run("pause\nresume\n");
  // Pause goes through the tree from the root down and resume keeps that order, not the reverse;
  // the hidden probe hears neither.
  EXPECT_EQ(journal(), (std::vector<std::string>{"pause root", "pause shown", "resume root", "resume shown"}));
}

}  // namespace
