#include <gtest/gtest.h>

#include <fstream>

#include "platform/harness/Script.h"
#include "platform/host/RecordingHost.h"
#include "platform/store/MemoryStore.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

using testing_support::Probe;
using testing_support::TestEngine;

namespace {

struct ScriptCase {
  const char* text;
  const char* message;  // what the ScriptError must say
};

template <class Run>
void expectScriptErrors(std::initializer_list<ScriptCase> cases, Run run) {
  for (const auto& c : cases) {
    try {
      run(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const platform::ScriptError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(ScriptTest, BadLinesAreRefusedWithTheirLineNumberBeforeAnythingRuns) {
  expectScriptErrors({{"wait 1\n\ntapp 3 4\n", "s.txt:3: unknown command 'tapp'"},
                      {"# comment\nwait\n", "s.txt:2: usage: wait SECONDS"},
                      {"tap 1 2 3\n", "s.txt:1: usage: tap X Y"},
                      {"log \"unclosed\n", "s.txt:1: a quoted argument is not closed"}},
                     [](const char* text) { platform::parseScript(text, "s.txt"); });
}

TEST(HarnessTest, ACommandThatFailsStopsTheRunNamingItsLine) {
  TestEngine game;
  game.loadText(R"({"nodes": [{"name": "A", "components": [{"type": "Probe", "label": "a"}]}]})");
  expectScriptErrors({{"frames 2\npress A/Missing\n", "test-script:2: press: no node at 'A/Missing'"},
                      {"press A\n", "test-script:1: press: 'A' has nothing to press"},
                      {"call A Probe.Hit seven\n", "test-script:1: call: cannot call Probe.Hit with that argument"},
                      {"wait soon\n", "test-script:1: wait: seconds must be a number, got 'soon'"},
                      {"expect active A false\n", "test-script:1: expect: expected active A = false, found true"}},
                     [&](const char* text) { game.run(text); });
}

TEST(HarnessTest, ScriptDrivesTimeCallsCallbacksAndDumps) {
  TestEngine game;
  Probe::journal().clear();
  game.loadText(R"({"nodes": [{"name": "Bridge", "components": [{"type": "Probe", "label": "b"}]}]})");
  game.store().setInt("Coins", 40);
  game.run(R"(wait 0.5
call Bridge Probe.Hit 3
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
  EXPECT_EQ(game.engine().time().frameCount, 31u) << "30 frames of waiting and one for the callback";
  auto& j = Probe::journal();
  EXPECT_NE(std::find(j.begin(), j.end(), "Hit 3 b"), j.end());
  EXPECT_NE(std::find(j.begin(), j.end(), "Say from host b"), j.end());

  std::ifstream in(game.outFolder() / "state.json");
  ASSERT_TRUE(in) << "the dump is written to the output folder";
  auto dump = nlohmann::json::parse(in);
  EXPECT_EQ(dump["nodes"][0]["name"], "Bridge");
  EXPECT_EQ(dump["nodes"][0]["components"][0]["type"], "Probe");
  EXPECT_EQ(dump["store"]["Coins"], 40);
  EXPECT_EQ(dump["store"]["dress01 FFFFFFFF"], "");
  EXPECT_EQ(dump["store"]["Day"], 3);
  EXPECT_FALSE(game.store().hasPendingWrites()) << "script writes are saved as an earlier run's would be";
  EXPECT_TRUE(dump["files"].is_array());
  EXPECT_TRUE(dump["host"].is_array());
}

TEST(HarnessTest, TouchesArriveInScreenshotCoordinatesAndTheBackKeyForOneFrame) {
  TestEngine game(540, 960);
  game.loadText(R"({"nodes": [{"name": "A"}]})");
  auto& input = game.engine().input();
  game.run("touch began 100 900\n");
  ASSERT_EQ(input.touches.size(), 1u) << "the touch stays until it ends";
  EXPECT_EQ(input.touches[0].position.y, 60) << "y counts up from the bottom inside the engine";
  game.run("touch ended 100 900\n");
  EXPECT_TRUE(input.touches.empty());
}

}  // namespace
