// The daily reward on the real "GameScene": the grant at start, the popup and its day marks,
// collecting, and the ladder across restarts of the game program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "economy/CoinsManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/io/DataFolder.h"
#include "platform/io/TempFolder.h"
#include "platform/log/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Modal.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

using testing_support::runGameProgram;
using testing_support::runGameScript;
using testing_support::TestEngine;
namespace fs = std::filesystem;

namespace {

constexpr int kStartingCoins = 200;            // the scene's startingCoins
const std::string kCollect = "tap 270 735\n";  // the popup's collect button, as a finger
const std::string kPopup = "DailyReward";

// "GameScene" with a store that has never seen a daily reward, listening to the sounds.
class DailyRewardScene : public ::testing::Test {
 protected:
  void SetUp() override {
    game.store().deleteKey("Reward");
    game.store().save();
    game.engine().provide<platform::AudioDevice>(std::make_unique<platform::SilentAudioDevice>());
  }
  void start() {
    game.load("GameScene");
    game.frames(1);
  }
  int coins() { return CoinsManager::instance->curCoins; }
  int addMoneySounds() {
    int n = 0;
    for (const auto& p : game.engine().find<platform::AudioDevice>()->playedClips()) n += p.clip == "add_money";
    return n;
  }
  bool dayShown(int day) { return game.active(kPopup + "/Day" + std::to_string(day)); }

  TestEngine game;
};

TEST_F(DailyRewardScene, AFirstStartOffersThirtyCoinsAndTheAnimationRevealsTheFirstDayMark) {
  start();
  EXPECT_TRUE(game.active(kPopup));
  EXPECT_TRUE(game.isOpen(kPopup));
  EXPECT_EQ(game.text(kPopup + "/Amount"), "30");
  EXPECT_EQ(game.store().savedEntries().at("Day"), platform::StoreValue(2));
  EXPECT_EQ(game.store().savedEntries().at("Reward"), platform::StoreValue(std::string("12/23/2026 10:00:00")));
  EXPECT_FALSE(game.store().hasKey("Coins")) << "the coins wait for collect";
  EXPECT_FALSE(dayShown(1)) << "the mark waits for the popup's animation";
  game.harness().waitSeconds(0.4);
  for (int day = 1; day <= 5; ++day) EXPECT_EQ(dayShown(day), day == 1) << day;
}

// The coin burst that collect starts stays under every popup that opens after it (the continue
// prompt it offers, the languages panel, the exit dialog): the scene draws in tree order, and
// the burst comes before every popup.
TEST_F(DailyRewardScene, TheCoinBurstStaysUnderThePopupsThatOpenAfterIt) {
  std::vector<const platform::Node*> drawn;
  std::function<void(const platform::Node&)> walk = [&](const platform::Node& node) {
    drawn.push_back(&node);
    for (const auto& child : node.children()) walk(*child);
  };
  start();
  for (const auto& root : game.tree().roots()) walk(*root);
  auto at = [&](const std::string& path) {
    return std::find(drawn.begin(), drawn.end(), &game.node(path)) - drawn.begin();
  };
  for (platform::Modal* modal : game.tree().findAll<platform::Modal>(true))
    if (!modal->fullScreenMenu) {
      EXPECT_LT(at("Effects/CoinEffect"), at(modal->node().path()))
          << modal->node().path() << " is drawn under the burst";
    }
}

TEST_F(DailyRewardScene, CollectPaysOnceClosesThePopupPlaysTheCoinEffectAndThenOffersTheLastDesign) {
  game.engine().files().writeAll("lastDesign.xml",
                                 testing_support::readFile(testing_support::fixturePath("designs/dressed.xml")));
  game.store().setInt("LastDesign", 1);
  game.store().save();
  start();
  game.run("wait 0.5");  // popped in and settled: collect reacts
  EXPECT_FALSE(game.active("ContinuePrompt")) << "the reward comes first";
  game.run(kCollect + "frames 1");
  EXPECT_EQ(coins(), kStartingCoins + 30);
  EXPECT_EQ(game.store().savedEntries().at("Coins"), platform::StoreValue(kStartingCoins + 30));
  EXPECT_EQ(addMoneySounds(), 1);
  EXPECT_FALSE(game.isOpen(kPopup));
  EXPECT_TRUE(game.node("Effects/CoinEffect").getComponent<platform::ParticleSystem>()->isEmitting());
  EXPECT_TRUE(game.isOpen("ContinuePrompt"));
  EXPECT_EQ(game.store().getInt("LastDesign", -1), 0);

  // A second press while the popup closes (over the prompt), a call from elsewhere, and a
  // pause and return around them: the grant was collected and is not paid again.
  game.run(kCollect + "pause\nresume\ncall Managers CoinsManager.addReward\nwait 1.05");
  EXPECT_EQ(coins(), kStartingCoins + 30);
  EXPECT_EQ(addMoneySounds(), 1);
  EXPECT_TRUE(game.logged("no daily reward is waiting"));
  EXPECT_FALSE(game.active(kPopup));
  game.run("press ContinuePrompt/NoButton");  // once the closing popup no longer lies over it

  // A restart within the day grants nothing and keeps the balance.
  start();
  EXPECT_FALSE(game.active(kPopup));
  EXPECT_EQ(coins(), kStartingCoins + 30);
}

TEST_F(DailyRewardScene, APauseAndReturnBeforeCollectLeavesTheGrantToBePaidOnce) {
  start();
  game.run("wait 0.5\npause\nresume\n" + kCollect + kCollect + "frames 1");
  EXPECT_EQ(coins(), kStartingCoins + 30);
  EXPECT_EQ(addMoneySounds(), 1);
}

TEST_F(DailyRewardScene, AStoredTimeThatDoesNotReadBackIsTreatedAsAbsent) {
  for (bool asNumber : {false, true}) {
    SCOPED_TRACE(asNumber ? "a number" : "garbled text");
    platform::log().clearLines();
    if (asNumber)
      game.store().setInt("Reward", 42);
    else
      game.store().setString("Reward", "13/45/2026 99:00:00");
    game.store().setInt("Day", 4);
    game.store().save();
    start();
    EXPECT_TRUE(game.logged("does not read back; treated as absent"));
    EXPECT_EQ(game.text(kPopup + "/Amount"), "30") << "the ladder starts over";
    EXPECT_EQ(game.store().getString("Reward", ""), "12/23/2026 10:00:00");
    EXPECT_EQ(game.store().getInt("Day", 0), 2);
  }
}

// ---- the ladder across restarts of the game program, on one data folder

struct Start {
  const char* clock;
  int day;      // the stored "Day" after the start
  int offered;  // coins in the popup; 0: no popup
  int mark;     // the day mark shown
  bool collect;
  int balance;  // after the start
};

// A script for one start: checks what it offers, looks at the popup and collects if asked.
// A last design waits at every start (the dressed girl of the fixture, flagged before the
// scene starts), so the continue prompt is offered at once without a grant, after collect
// with one.
std::string startScript(const Start& s, int index) {
  std::string script = "setint LastDesign 1\nexpect store Day " + std::to_string(s.day) + "\nwait 0.5\n";
  if (s.offered == 0) {
    script += "expect active DailyReward false\n";
  } else {
    script += "expect text DailyReward/Amount " + std::to_string(s.offered) + "\n";
    for (int day = 1; day <= 5; ++day)
      script += "expect active DailyReward/Day" + std::to_string(day) + (day == s.mark ? " true\n" : " false\n");
    script += "expect active ContinuePrompt false\n";
    script += "screenshot ladder_" + std::to_string(index) + "_day" + std::to_string(s.mark) + ".png\n";
    if (s.collect) script += kCollect + "wait 1.05\nexpect active DailyReward false\n";
  }
  const bool offersLastDesign = s.offered == 0 || s.collect;
  script += offersLastDesign ? "expect visible ContinuePrompt true\nexpect store LastDesign 0\n"
                             : "expect active ContinuePrompt false\n";
  return script + "expect store Coins " + std::to_string(s.balance) + "\n";
}

TEST(DailyLadderRestarts, EachStartOfTheGameProgramFollowsTheLadderOnTheLocalClock) {
  const Start starts[] = {
      {"2026-03-01 09:00:00", 2, 30, 1, true, 230},   // first start
      {"2026-03-02 10:00:00", 3, 60, 2, true, 290},   // 25 h later
      {"2026-03-04 09:00:00", 4, 90, 3, true, 380},   // 47 h after that
      {"2026-03-05 09:00:00", 5, 120, 4, true, 500},  // 24 h
      {"2026-03-06 09:00:00", 1, 300, 5, true, 800},  // the fifth step
      {"2026-03-07 09:00:00", 2, 30, 1, false, 800},  // wraps to the first; quit before collect: lost
      {"2026-03-07 20:00:00", 2, 0, 0, false, 800},   // within 24 h: nothing
      {"2026-03-05 09:00:00", 2, 0, 0, false, 800},   // the clock set back before the last grant
      {"2026-03-08 09:30:00", 3, 60, 2, true, 860},   // the step after the lost one
      {"2026-03-10 12:00:00", 2, 30, 1, true, 890},   // a break of 50.5 h: starts over
  };
  const testing_support::TempFolder root;
  fs::create_directories(root / "data");
  fs::copy_file(testing_support::fixturePath("designs/dressed.xml"), root / "data" / "lastDesign.xml");
  int index = 0;
  for (const Start& s : starts) {
    SCOPED_TRACE(s.clock);
    const fs::path script = root / ("start" + std::to_string(++index) + ".txt");
    std::ofstream(script) << startScript(s, index);
    EXPECT_EQ(runGameScript(script, root / "data", root / "out", s.clock), 0);
  }
}

TEST(DailyLadderRestarts, AFirstStartCollectsThirtyAndTheNextDayOffersSixty) {
  const testing_support::TempFolder root;
  EXPECT_EQ(runGameProgram("economy", "daily_first_start.txt", root / "data", root / "out", "2026-03-01 09:00:00"), 0);
  EXPECT_EQ(runGameProgram("economy", "daily_next_day.txt", root / "data", root / "out", "2026-03-02 10:00:00"), 0);
  EXPECT_TRUE(fs::exists(root / "out" / "daily_day1.png"));
  EXPECT_TRUE(fs::exists(root / "out" / "daily_day2.png"));
}

}  // namespace
