/*
 * Runs the game program on harness scripts and judges it by its exit code and the files it leaves
 * behind. The last test instead loads the loading scene in this process and samples its progress
 * frame by frame.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "menus/MenuManager.h"
#include "platform/io/TempFolder.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::runGameProgram;

// Google Test builds a new fixture for each test, so each begins with its own temporary folder.
class HeadlessRun : public ::testing::Test {
 public:
  testing_support::TempFolder root;
};

// Keeps every core busy while it lives, as another build would.
class BusyMachine {
 public:
  BusyMachine() {
    // hardware_concurrency() may return 0 when the count is unknown, so at least two threads are
    // started.
    for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i)
      threads_.emplace_back([this] {
        // volatile keeps the additions from being optimised away, so the thread does real work.
        volatile unsigned long spin = 0;
        while (!stop_) spin = spin + 1;
      });
  }
  ~BusyMachine() {
    // The flag must be set before the joins, or they would wait for ever on spinning threads.
    stop_ = true;
    for (auto& t : threads_) t.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

TEST_F(HeadlessRun, FromTheLoadingSceneTheSameRunEndsOnGameSceneWithTheSameDumpEvenOnABusyMachine) {
  ASSERT_EQ(runGameProgram("harness", "from_loading.txt", root / "d1", root / "o1", "", ""), 0);
  {
    // Lives only inside this block, so its threads are stopped and joined before the dumps are
    // compared. The second run has its own data and output folders and so inherits nothing from
    // the first.
    BusyMachine busy;
    ASSERT_EQ(runGameProgram("harness", "from_loading.txt", root / "d2", root / "o2", "", ""), 0);
  }
  auto first = nlohmann::json::parse(readFile(root / "o1" / "from_loading.json"));
  auto second = nlohmann::json::parse(readFile(root / "o2" / "from_loading.json"));
  EXPECT_EQ(first["scene"], "GameScene");
  EXPECT_EQ(first["menu"], "MainCustomGirl");
  // Compares the parsed values, so spacing and the order of object keys in the files do not
  // matter.
  EXPECT_EQ(first, second);
}

TEST_F(HeadlessRun, StoreLinesBeforeTheFirstWaitAreThereWhenTheSceneStarts) {
  EXPECT_EQ(runGameProgram("harness", "start_state.txt", root / "data", root / "out"), 0);
}

TEST_F(HeadlessRun, ExitEndsTheProgramWithoutThePauseThatTheEndOfAScriptBrings) {
  ASSERT_EQ(runGameProgram("harness", "exit_at_once.txt", root / "killed", root / "out"), 0);
  // The file lastDesign.xml is the sign that the pause happened. Each run has its own data folder,
  // so one run's file cannot be taken for the other's.
  EXPECT_FALSE(fs::exists(root / "killed" / "lastDesign.xml"));
  ASSERT_EQ(runGameProgram("harness", "end_of_script.txt", root / "closed", root / "out"), 0);
  EXPECT_TRUE(fs::exists(root / "closed" / "lastDesign.xml"));
}

// Saves killed mid-write leave temporary files behind; the next start clears them away.
TEST_F(HeadlessRun, AStartRemovesTheTemporaryFilesOfWritesThatWereCutOff) {
  fs::create_directories(root / "data");
  // All three files hold the same words, so the survival of Save1.xml shows that the clearing goes
  // by name and not by content.
  for (const char* name : {".Save1.xml.tmp-Ab12Cd", ".lastDesign.xml.tmp-x9Y8z7", "Save1.xml"})
    std::ofstream(root / "data" / name) << "cut off";
  ASSERT_EQ(runGameProgram("harness", "exit_at_once.txt", root / "data", root / "out"), 0);
  EXPECT_FALSE(fs::exists(root / "data" / ".Save1.xml.tmp-Ab12Cd"));
  EXPECT_FALSE(fs::exists(root / "data" / ".lastDesign.xml.tmp-x9Y8z7"));
  EXPECT_TRUE(fs::exists(root / "data" / "Save1.xml"));
}

TEST(LoadingBar, TheBackgroundLoadShowsItsProgressOverSeveralFrames) {
  testing_support::TestEngine game;
  game.load("Loading");
  std::vector<float> seen;
  // The limit of 600 samples ends the loop if the load never finishes, and the scene check below
  // then fails.
  while (game.tree().sceneName() == "Loading" && seen.size() < 600) {
    game.frames(1);
    if (MenuManager::instance && MenuManager::instance->startedLoad())
      seen.push_back(MenuManager::instance->loadProgress());
  }
  ASSERT_EQ(game.tree().sceneName(), "GameScene");
  int between = 0;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // Adds 1 for each sample strictly between the ends: 0, 0.2, 0.7, 1 counts 2.
    between += seen[i] > 0 && seen[i] < 1;
    if (i > 0) {
      // Equal neighbours pass, since a frame may bring no progress.
      EXPECT_GE(seen[i], seen[i - 1]) << "the bar never goes back";
    }
  }
  // A load that jumped straight from 0 to 1 would count nothing and fail here.
  EXPECT_GE(between, 10) << "the bar is seen moving";
}

}  // namespace
