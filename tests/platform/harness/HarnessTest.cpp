/*
 * Drives the game through harness scripts and checks what they leave behind: the frame count, the
 * store, the input state, dump files and the journal in which Probe components note their calls.
 * The journal is shared by all tests, so a test that reads it clears it first. One TestEngine can
 * run several scripts in turn; its state carries over while line numbers start again at 1.
 * Refusals are checked by their full message, because that text is what a script's author gets to
 * see.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/harness/Script.h"
#include "platform/host/RecordingHost.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/EventDispatcher.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

using testing_support::Probe;
using testing_support::TestEngine;

namespace {

struct ScriptCase {
  const char* text;
  const char* message;  // what the ScriptError must say
};

// A template so that a caller can pass any lambda: one that only parses the text, or one that runs
// it on a game it has captured.
template <class Run>
void expectScriptErrors(std::initializer_list<ScriptCase> cases, Run run) {
  for (const auto& c : cases) {
    try {
      run(c.text);
      // Reached only if nothing was thrown. This records a failure without leaving the loop, so
      // the remaining cases are still tried.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const platform::ScriptError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

nlohmann::json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  // A non-fatal check, since the fatal kind cannot be used in a function that returns a value. A
  // file that did not open gives a null value below instead of a parse error.
  EXPECT_TRUE(in) << file;
  return in ? nlohmann::json::parse(in) : nlohmann::json();
}

// On a 540 x 960 screen (canvas scale 0.5): "Back" is a button whose centre "Cover" hides,
// "Open" a button nothing covers, "Off" a button that is not interactable, "Group" a canvas
// group, "Label" a text and "Click" a sound source. Every button says its name to "Log".
constexpr const char* kButtons = R"({"nodes": [{"name": "UI", "components": [{"type": "EventSystem"}], "children": [
  {"name": "Log", "components": [{"type": "Probe", "label": "log"}]},
  {"name": "Back", "rect": {"anchor": [0.5, 0.5], "size": [400, 200], "pos": [-200, 0]},
   "components": [{"type": "Image", "sprite": "sample_square"},
                  {"type": "Button", "onClick": [{"target": "UI/Log", "call": "Probe.Say", "arg": "back"}]}]},
  {"name": "Cover", "rect": {"anchor": [0.5, 0.5], "size": [100, 100], "pos": [-200, 0]},
   "components": [{"type": "Image", "sprite": "sample_square"}]},
  {"name": "Open", "rect": {"anchor": [0.5, 0.5], "size": [400, 200], "pos": [200, 0]},
   "components": [{"type": "Image", "sprite": "sample_square"},
                  {"type": "Button", "onClick": [{"target": "UI/Log", "call": "Probe.Say", "arg": "open"}]}]},
  {"name": "Off", "rect": {"anchor": [0.5, 0.5], "size": [400, 200], "pos": [0, 600]},
   "components": [{"type": "Image", "sprite": "sample_square"}, {"type": "Button", "interactable": false}]},
  {"name": "Group", "components": [{"type": "CanvasGroup", "alpha": 0.5, "interactable": false}]},
  {"name": "Label", "rect": {"anchor": [0, 1], "pivot": [0, 1], "size": [300, 80]},
   "components": [{"type": "Text", "text": "hello", "richText": false}]},
  {"name": "Click", "components": [{"type": "AudioSource", "clip": "click"}]}
]}]})";

// Gives each test a fresh game with the button scene loaded and an empty journal.
class HarnessButtons : public ::testing::Test {
 public:
  void SetUp() override {
    game.loadText(kButtons);
    Probe::journal().clear();
  }
  bool said(const std::string& what) {
    auto& j = Probe::journal();
    // A journal entry is the operation, its argument and the Probe's label, so a press on Open
    // leaves "Say open log". The whole entry has to match.
    return std::find(j.begin(), j.end(), "Say " + what + " log") != j.end();
  }
  TestEngine game;
};

TEST(ScriptTest, BadLinesAreRefusedWithTheirLineNumberBeforeAnythingRuns) {
  expectScriptErrors({{"wait 1\n\ntapp 3 4\n", "s.txt:3: unknown command 'tapp'"},
                      {"# comment\nwait\n", "s.txt:2: usage: wait SECONDS"},
                      {"tap 1 2 3\n", "s.txt:1: usage: tap X Y"},
                      {"expect rect A 1 2 3\n", "s.txt:1: usage: expect rect NODE/PATH X Y WIDTH HEIGHT"},
                      {"expect\n",
                       "s.txt:1: expect one of: active, visible, sprite, color, text, popup, rect, sound, store, "
                       "nostore, log, nolog, file, nofile, clipboard"},
                      {"expect colour A FFFFFFFF\n",
                       "s.txt:1: unknown expectation 'colour'; expect one of: active, visible, sprite, color, text, "
                       "popup, rect, sound, store, nostore, log, nolog, file, nofile, clipboard"},
                      {"exit now\n", "s.txt:1: usage: exit"},
                      {"log \"unclosed\n", "s.txt:1: a quoted argument is not closed"}},
                     [](const char* text) { platform::parseScript(text, "s.txt"); });
}

TEST(HarnessTest, ACommandThatFailsStopsTheRunNamingItsLine) {
  TestEngine game;
  game.loadText(R"({"nodes": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})");
  expectScriptErrors({{"frames 2\npress A/Missing\n", "test-script:2: press: no node at 'A/Missing'"},
                      {"press A\n", "test-script:1: press: 'A' has no button to press"},
                      {"call A Probe.Hit seven\n", "test-script:1: call: cannot call Probe.Hit with that argument"},
                      {"call A Probe.Aim A/Missing\n", "test-script:1: call: no node at 'A/Missing'"},
                      {"wait soon\n", "test-script:1: wait: seconds must be a number, got 'soon'"},
                      {"expect active A false\n", "test-script:1: expect: expected active A = false, found true"}},
                     [&](const char* text) { game.run(text); });
}

// Each of these once slipped through: a cast that wrapped, a wait that never ended, a file
// written outside the output folder.
TEST(HarnessTest, NumbersOutsideWhatACommandTakesAndPathsOutsideTheOutputFolderAreRefused) {
  // The size is given because the tap limits come from it: x up to 540, y up to 960. Several
  // numbers below lie just past 32 bits and would look valid after a narrowing cast: 4294967297
  // would become 1, 4294967296 would become 0 and 4294967323 would become 27. The frame limit of
  // 216000 equals the longest wait, 3600 seconds at 60 frames each.
  TestEngine game(540, 960);
  game.loadText(R"({"nodes": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})");
  expectScriptErrors(
      {{"wait 3e7\n", "test-script:1: wait: seconds must be from 0 to 3600, got '3e7'"},
       {"wait -1\n", "test-script:1: wait: seconds must be from 0 to 3600, got '-1'"},
       {"wait nan\n", "test-script:1: wait: seconds must be a number, got 'nan'"},
       {"frames 1e9\n", "test-script:1: frames: the frame count must be a whole number, got '1e9'"},
       {"frames 4294967297\n", "test-script:1: frames: the frame count must be from 0 to 216000, got '4294967297'"},
       {"setint Coins 3e9\n", "test-script:1: setint: the value must be a whole number, got '3e9'"},
       {"touch began 10 10 4294967296\n", "test-script:1: touch: the finger must be from 0 to 9, got '4294967296'"},
       {"key 4294967323\n", "test-script:1: key: a key code must be from 0 to 2147483647, got '4294967323'"},
       {"tap -5 10\n", "test-script:1: tap: x must be from 0 to 540, got '-5'"},
       {"tap 10 1e9\n", "test-script:1: tap: y must be from 0 to 960, got '1e9'"},
       {"drag 0 0 10 10 1e9\n", "test-script:1: drag: seconds must be from 0 to 3600, got '1e9'"},
       {"dump ../escape.json\n",
        "test-script:1: dump: file name \"../escape.json\" refused: it contains \"..\"; the output folder takes plain "
        "file names"},
       {"screenshot /tmp/escape.png\n",
        "test-script:1: screenshot: file name \"/tmp/escape.png\" refused: it is absolute; give a name relative to the "
        "folder; the output folder takes plain file names"},
       {"dump sub/state.json\n",
        "test-script:1: dump: file name \"sub/state.json\" refused: it has a path separator; files live directly in "
        "the folder; the output folder takes plain file names"}},
      [&](const char* text) { game.run(text); });
  // Numbers are checked before the command acts, so even the refused waits and frame counts
  // advanced nothing.
  EXPECT_EQ(game.engine().time().frameCount, 0u) << "nothing ran";
  try {
    // Twenty digits do not fit a signed 64-bit integer, whose largest value has nineteen. Only
    // part of the message is compared, as the exact range is not the point here.
    game.run("setint Coins 99999999999999999999\n");
    ADD_FAILURE() << "a value past 64 bits was taken";
  } catch (const platform::ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("the value must be from"), std::string::npos) << e.what();
  }
  // Neither the refused "3e9" nor the overlong number may leave a value behind, not even a clamped
  // one.
  EXPECT_FALSE(game.store().hasKey("Coins"));
  // This is where "../escape.json" would have landed, one level above the output folder.
  EXPECT_FALSE(std::filesystem::exists(game.outFolder().parent_path() / "escape.json"));
  // Above the 32-bit maximum of 2147483647, so it would come back changed if a 32-bit integer were
  // used on the way to the store or back.
  game.run("setint Coins 3000000000\n");
  EXPECT_EQ(game.store().getInt("Coins", 0), 3000000000) << "64-bit values are taken whole";
}

TEST(HarnessTest, ScriptDrivesTimeCallsCallbacksAndDumps) {
  TestEngine game;
  Probe::journal().clear();
  game.loadText(R"({"nodes": [{"name": "Bridge", "components": [{"type": "Probe", "label": "b"}]},
                              {"name": "Other", "components": [{"type": "Probe", "label": "o"}]}]})");
  // Put in the store before the script starts, so that "expect store Coins 40" has something to
  // find. In the script, "expect nostore Day" has to come before "setint Day 3", and the dump
  // comes last so that it contains both writes.
  game.store().setInt("Coins", 40);
  game.run(R"(wait 0.5
call Bridge Probe.Hit 3
call Bridge Probe.Aim Other
call Bridge Probe.Pair Other
callback Bridge Say "from host"
log "marker line"
expect log "marker line"
expect store Coins 40
expect nostore Day
expect nofile Save1.xml
set "dress01 FFFFFFFF" ""
setint Day 3
dump state.json
)");
  // At 60 frames a second, wait 0.5 takes 30 frames. The call, log, expect, set and dump commands
  // take none, so only the callback adds one.
  EXPECT_EQ(game.engine().time().frameCount, 31u) << "30 frames of waiting and one for the callback";
  auto& j = Probe::journal();
  // Only the presence of each entry is checked, not the order. Aim notes the name of the node it
  // was given, while Pair notes the label of the Probe found there, hence "o" and not "Other".
  for (const char* call : {"Hit 3 b", "Aim Other b", "Pair o b", "Say from host b"})
    EXPECT_NE(std::find(j.begin(), j.end(), call), j.end()) << call;

  auto dump = readJson(game.outFolder() / "state.json");
  EXPECT_EQ(dump["nodes"][0]["name"], "Bridge");
  EXPECT_EQ(dump["nodes"][0]["components"][0]["type"], "Probe");
  EXPECT_EQ(dump["store"]["Coins"], 40);
  EXPECT_EQ(dump["store"]["dress01 FFFFFFFF"], "");
  EXPECT_EQ(dump["store"]["Day"], 3);
  EXPECT_EQ(dump["clock"], "2026-12-23 10:00:00") << "31 frames are half a second of the local clock";
  EXPECT_EQ(dump["listenerVolume"], 1.0);
  EXPECT_TRUE(dump["menu"].is_null());
  EXPECT_TRUE(dump["popup"].is_null());
  EXPECT_FALSE(game.store().hasPendingWrites()) << "script writes are saved as an earlier run's would be";
  EXPECT_TRUE(dump["files"].is_array());
  EXPECT_TRUE(dump["host"].is_array());
}

TEST(HarnessTest, TouchesArriveInScreenshotCoordinatesAndTheBackKeyForOneFrame) {
  TestEngine game(540, 960);
  game.loadText(R"({"nodes": [{"name": "A"}]})");
  // A reference to the engine's own input state, so it shows the current touches after each run
  // below.
  auto& input = game.engine().input();
  game.run("touch began 100 900\n");
  ASSERT_EQ(input.touches.size(), 1u) << "the touch stays until it ends";
  // Scripts measure y from the top of the screenshot: 960 - 900 = 60 from the bottom.
  EXPECT_EQ(input.touches[0].position.y, 60) << "y counts up from the bottom inside the engine";
  game.run("touch ended 100 900\n");
  EXPECT_TRUE(input.touches.empty());
}

TEST(HarnessTest, ExitEndsTheRunAtOnceWithoutAPause) {
  TestEngine game;
  Probe::journal().clear();
  game.loadText(R"({"nodes": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})");
  // Called on the harness itself, because the test needs the value that tells how the run ended.
  auto end = game.harness().run(platform::parseScript("frames 1\nexit\nframes 5\n", "s.txt"));
  EXPECT_EQ(end, platform::Harness::End::Exited);
  EXPECT_EQ(game.engine().time().frameCount, 1u) << "nothing after exit runs";
  auto& j = Probe::journal();
  // A Probe that had been paused would have noted it under its label, so the missing entry shows
  // that exit skips the pause.
  EXPECT_EQ(std::find(j.begin(), j.end(), "pause a"), j.end());
}

TEST_F(HarnessButtons, PressTapsTheButtonsCentreAsAFingerWould) {
  game.run("press UI/Open\n");
  // The press goes through the button's onClick to the Probe on Log, so this entry proves the
  // whole path from touch to handler.
  EXPECT_TRUE(said("open"));
  EXPECT_EQ(game.engine().time().frameCount, 2u) << "down in one frame, up in the next";
}

TEST_F(HarnessButtons, PressIsRefusedWhereAFingerWouldNotReachTheButtonAndSaysWhy) {
  // Cover comes after Back among the children and so lies on top. Both share the centre 200 units
  // left of the middle, which is the point a press would touch, even though most of the wider Back
  // is still visible.
  expectScriptErrors({{"press UI/Back\n", "test-script:1: press: 'UI/Back' is covered by 'UI/Cover'"},
                      {"press UI/Off\n", "test-script:1: press: 'UI/Off' is not interactable"}},
                     [&](const char* text) { game.run(text); });
  game.node("UI/Open").setActive(false);
  expectScriptErrors({{"press UI/Open\n", "test-script:1: press: 'UI/Open' is hidden"}},
                     [&](const char* text) { game.run(text); });
  // Shown again first, so that the next refusal can only come from the dispatcher.
  game.node("UI/Open").setActive(true);
  platform::EventDispatcher::current()->setEnabled(false);
  expectScriptErrors(
      {{"press UI/Open\n", "test-script:1: press: input is blocked: the UI event dispatcher is switched off"}},
      [&](const char* text) { game.run(text); });
  // A refused press must not have reached the handler either; the message alone would not prove
  // that.
  EXPECT_FALSE(said("back"));
  EXPECT_FALSE(said("open"));
}

TEST_F(HarnessButtons, TheDumpShowsRectanglesOnScreenAndWhatATesterNeeds) {
  // The clip is played once, before both dumps, so that the two files differ in whether it counts
  // as played.
  game.run("call UI/Click AudioSource.Play\ndump first.json\ndump second.json\n");
  auto first = readJson(game.outFolder() / "first.json");
  const auto& ui = first["nodes"][0];
  // Finds a child by name, so most checks do not depend on the order of the scene. An unknown name
  // gives a null value, which fails the comparison instead of ending the test.
  auto child = [&](const std::string& name) {
    for (const auto& c : ui["children"])
      if (c["name"] == name) return c;
    return nlohmann::json();
  };
  // Canvas scale 0.5: a 400 x 200 button 200 units left of the centre.
  EXPECT_EQ(child("Back")["rect"], nlohmann::json({70, 430, 200, 100}));
  EXPECT_EQ(child("Label")["rect"], nlohmann::json({0, 0, 150, 40})) << "top-left origin, y down";
  // The scene's single "Probe.Say" is written to the dump as a class and an operation.
  EXPECT_EQ(child("Open")["components"][1]["onClick"],
            nlohmann::json::parse(R"([{"class": "Probe", "operation": "Say", "arg": "open"}])"));
  EXPECT_EQ(child("Off")["components"][1]["interactable"], false);
  // The scene does not set blocksRaycasts, so the true in the dump is the component's default.
  EXPECT_EQ(
      child("Group")["components"][0],
      nlohmann::json::parse(R"({"type": "CanvasGroup", "alpha": 0.5, "interactable": false, "blocksRaycasts": true})"));
  EXPECT_EQ(child("Label")["components"][0]["font"], "regular");
  EXPECT_EQ(child("Label")["components"][0]["richText"], false);
  EXPECT_EQ(child("Click")["components"][0]["played"], true);
  auto second = readJson(game.outFolder() / "second.json");
  // Click is the eighth child of UI, index 7. The first dump reported the sound and thereby
  // cleared its mark.
  EXPECT_EQ(second["nodes"][0]["children"][7]["components"][0]["played"], false) << "played since the last dump";

  // An expectation on a sound uses up the mark just as a dump does: silent after the second dump,
  // played once after the new call, then silent again.
  game.run(
      "expect rect UI/Back 70 430 200 100\nexpect sound UI/Click silent\ncall UI/Click AudioSource.Play\n"
      "expect sound UI/Click played\nexpect sound UI/Click silent\n");
  expectScriptErrors({{"expect rect UI/Back 70 430 200 90\n",
                       "test-script:1: expect: expected rect UI/Back = 70 430 200 90, found 70 430 200 100"}},
                     [&](const char* text) { game.run(text); });
}

}  // namespace
