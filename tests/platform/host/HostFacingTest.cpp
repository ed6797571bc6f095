/*
 * Drives a whole game scene with messages a phone host could send and checks that unexpected ones
 * do no harm. Scripted commands take two routes: `callback` lines go through the host callback
 * filter, which drops undeclared operations, while `call` lines reach the component itself, whose
 * own range check must answer. A seeded random run then mixes declared and undeclared names with
 * odd messages. Verdicts come mainly from the log, so the wording of the log lines is part of what
 * is tested.
 */
#include <gtest/gtest.h>

#include <random>

#include "bridge/TarvaneCMS.h"
#include "platform/host/HostCallbacks.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "support/GameScenePaths.h"
#include "support/Soak.h"
#include "support/TestEngine.h"

namespace {

// Host callbacks reach the bridge's declared callbacks only: not its requests, not any
// other component, whatever the message.
TEST(HostFacing, OnlyTheBridgesDeclaredCallbacksAreReachedTheRestIsDroppedWithALogLine) {
  testing_support::TestEngine game;
  game.loadWithBridge("GameScene");
  game.frames(2);
  game.run(R"(callback Dresses setData 100000
callback Dresses setData -1
callback GameManager buttonClicked 13
callback TarvaneCMS StartCMSAction Home
callback TarvaneCMS onCMSReady true
)");
  // `buttonClicked` and `setData` are refused by node, and `StartCMSAction` although it is sent to
  // the bridge: being on the right node is not enough without a declaration.
  EXPECT_TRUE(game.logged("Host callback setData for 'Dresses' dropped"));
  EXPECT_TRUE(game.logged("Host callback buttonClicked for 'GameManager' dropped"));
  EXPECT_TRUE(game.logged("Host callback StartCMSAction for 'TarvaneCMS' dropped"));
  EXPECT_TRUE(TarvaneCMS::cmsReady) << "a declared callback still arrives";
  // The flag is static and outlives this engine, so it is put back for tests that run later in the
  // same process.
  TarvaneCMS::cmsReady = false;
}

TEST(HostFacing, ABoundCallWithAnItemNumberOutsideTheCarouselIsLoggedNotFollowed) {
  testing_support::TestEngine game;
  game.load("GameScene");
  game.frames(2);
  game.run(
      "call MainDressUp/Dresses ScrollSnapManager.setData 100000\ncall MainDressUp/Dresses ScrollSnapManager.setData "
      "-5\n");
  EXPECT_TRUE(game.logged("setData: Dresses has no item 100000"));
  EXPECT_TRUE(game.logged("setData: Dresses has no item -5"));
}

// The host's real messages and garbage, at random, to the bridge and to other nodes: no
// component call fails, whatever arrives.
TEST(HostFacing, RandomCallbacksOfTheBridgeAndGarbageNeverFailAComponentCall) {
  testing_support::TestEngine game;
  game.loadWithBridge("GameScene");
  game.frames(2);
  // The bridge's declared callbacks, and names it does not declare.
  std::vector<std::string> operations = platform::ComponentRegistry::global().find("TarvaneCMS")->hostCallbacks;
  // The vector is a copy, so adding undeclared names here does not declare them in the registry.
  operations.insert(operations.end(), {"setData", "buyItem", "StartCMSAction"});
  const char* const messages[] = {"true",
                                  "false",
                                  "Ready",
                                  "Unavailable",
                                  "Ready#3",
                                  "NotReady#app_start",
                                  "Ready#reward",
                                  "Reward",
                                  "7#10#83",
                                  "1#dailyReward#30",
                                  "05.03.2019 14:07:09",
                                  "99.99.9999 99:99:99",
                                  "#",
                                  "##",
                                  "",
                                  "-1",
                                  "100000",
                                  "\xff\xfe",
                                  "a#b#c#d#e"};
  const char* const nodes[] = {"TarvaneCMS", "Dresses", "CoinsManager", "Nobody"};
  // A fixed seed and plain `%` give the same sequence on each run, so a failing step can be
  // reproduced.
  std::mt19937 random(20261224);
  const long long steps = testing_support::soakCount("MIRELLE_SOAK_CALLBACKS", 300);
  for (long long step = 0; step < steps; ++step) {
    std::string message = messages[random() % std::size(messages)];
    // About one message in four gets a tail of 0 to 39 printable characters, codes 32 (space) to
    // 126 (`~`).
    if (random() % 4 == 0)
      for (int i = random() % 40; i > 0; --i) message += static_cast<char>(32 + random() % 95);
    game.engine().hostCallbacks().post(
        {nodes[random() % std::size(nodes)], operations[random() % operations.size()], message});
    game.frames(1 + static_cast<int>(random() % 3));
  }
  game.run("callback TarvaneCMS TurnOnUserInteraction\n");
  // A failing component call shows up as a log line and not as a throw, so the log is searched.
  for (const auto& line : platform::log().lines()) EXPECT_EQ(line.find("Exception in"), std::string::npos) << line;
  testing_support::reportSoakFigure("random host callbacks", steps);
}

}  // namespace
