#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "platform/store/SqliteStore.h"
#include "support/KilledGame.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

// A game that saves without end: a photo, then the record into slot 1, the last design (a
// girl dressed by the dice) by a pause, and slot 1 deleted again, over and over.
std::string savingLoop() {
  std::string script =
      "frames 1\ncall MainDressUp/DiceButton Randomizer.roll\ncall Managers ScreenshotManager.takePicture\nframes 1\n"
      "call Managers GirlClass.fillWithData\n";
  for (int i = 0; i < 5000; ++i)
    script += "call Managers GirlClass.SaveGirl\npause\nresume\ncall Managers SavesManager.deleteSave Save1\n";
  return script;
}

TEST(SaveKill, AGameKilledWhileSavingLeavesWholeRecordsOrNone) {
  const fs::path root = testing_support::freshFolder("save-kill");
  fs::create_directories(root / "data");
  std::ofstream(root / "saving.txt") << savingLoop();
  std::mt19937 random(12);
  for (int round = 0; round < 6; ++round) {
    fs::remove(root / "data/lastDesign.xml");  // written again once this round's loop runs
    const pid_t game = testing_support::startHeadlessGame(root / "data", root / "saving.txt");
    ASSERT_GT(game, 0);
    // Wait until the loop is under way, then kill at a random instant within it.
    const bool started = testing_support::waitForFile(root / "data/lastDesign.xml", std::chrono::seconds(60));
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 150)(random)));
    testing_support::killAndReap(game);
    ASSERT_TRUE(started) << "the saving loop never started";

    testing_support::expectWholeRecordOrAbsent(root / "data/Save1.xml");
    testing_support::expectWholeRecordOrAbsent(root / "data/lastDesign.xml");
    platform::SqliteStore store(root / "data/prefs" / platform::kStoreFileName);
    if (store.getInt("Save1", 0) == 1) {
      EXPECT_TRUE(fs::exists(root / "data/Save1.xml")) << "round " << round;
    }
  }
  fs::remove_all(root);
}

}  // namespace
