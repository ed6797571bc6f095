#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <thread>

#include "platform/store/SqliteStore.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

// A game that saves without end: a photo, then the record into slot 1, the last design by
// a pause, and slot 1 deleted again, over and over.
std::string savingLoop() {
  std::string script =
      "frames 1\ncall Managers ScreenshotManager.takePicture\nframes 1\n"
      "call Managers GirlClass.fillWithData\n";
  for (int i = 0; i < 5000; ++i)
    script += "call Managers GirlClass.SaveGirl\npause\nresume\ncall Managers SavesManager.deleteSave Save1\n";
  return script;
}

pid_t startGame(const fs::path& data, const fs::path& script) {
  const std::string dataArg = data.string(), scriptArg = script.string(), outArg = (data / "out").string();
  const char* argv[] = {MIRELLE_GAME_BINARY, "--headless",      "--scene", "GameScene",    "--data", dataArg.c_str(),
                        "--script",          scriptArg.c_str(), "--out",   outArg.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, MIRELLE_GAME_BINARY, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
  return pid;
}

// A record file that exists holds the 58 values of a whole record.
void expectWholeOrAbsent(const fs::path& file) {
  if (!fs::exists(file)) return;
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(file.c_str())) << file << " is not XML";
  EXPECT_EQ(document.document_element().select_nodes("xml").size(), 58u) << file;
}

TEST(SaveKill, AGameKilledWhileSavingLeavesWholeRecordsOrNone) {
  const fs::path root = fs::temp_directory_path() / ("mirelle_save_kill_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "data");
  std::ofstream(root / "saving.txt") << savingLoop();
  std::mt19937 random(12);
  for (int round = 0; round < 6; ++round) {
    fs::remove(root / "data/lastDesign.xml");  // written again once this round's loop runs
    const pid_t game = startGame(root / "data", root / "saving.txt");
    ASSERT_GT(game, 0);
    // Wait until the loop is under way, then kill at a random instant within it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(root / "data/lastDesign.xml") && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 150)(random)));
    ::kill(game, SIGKILL);
    int status = 0;
    ::waitpid(game, &status, 0);
    ASSERT_TRUE(fs::exists(root / "data/lastDesign.xml")) << "the saving loop never started";

    expectWholeOrAbsent(root / "data/Save1.xml");
    expectWholeOrAbsent(root / "data/lastDesign.xml");
    platform::SqliteStore store(root / "data/prefs" / platform::kStoreFileName);
    if (store.getInt("Save1", 0) == 1) EXPECT_TRUE(fs::exists(root / "data/Save1.xml")) << "round " << round;
  }
  fs::remove_all(root);
}

}  // namespace
