#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/io/DataFolder.h"
#include "platform/io/TempFolder.h"
#include "platform/store/SqliteStore.h"
#include "support/BoundByFileModes.h"
#include "support/Scenarios.h"

namespace {

namespace fs = std::filesystem;

// The game program under a file-size limit (`ulimit -f`), on a fresh data folder and on one
// whose store already exists: it must not die of SIGXFSZ, and takes no coins for a purchase it
// cannot keep (the store is open for reading only).
TEST(StoreFaultGame, AFileSizeLimitLeavesTheGamePlayableAndThePlayerIsTold) {
  for (const bool existing : {false, true}) {
    const testing_support::TempFolder root;
    fs::create_directories(root / "data" / "prefs");
    if (existing) platform::SqliteStore(root / "data" / "prefs" / platform::kStoreFileName).save();
    const std::string command = "bash -c 'ulimit -f 16 && exec \"" + std::string(MIRELLE_GAME_BINARY) +
                                "\" --headless --scene GameScene --data \"" + (root / "data").string() + "\" --out \"" +
                                (root / "out").string() + "\" --script \"" +
                                testing_support::scenarioPath("economy", "buy_while_saves_fail.txt").string() + "\"'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "the game was killed";
    EXPECT_EQ(WEXITSTATUS(status), 0) << (existing ? "existing store" : "fresh store");
  }
}

// The game program on `data` with the scenario `script`; `reader`: bound by the folders' modes
// (root writes anywhere). Returns the exit code.
int runGame(const fs::path& data, const fs::path& out, const std::string& script, bool reader = false) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (reader && !testing_support::obeyFileModes()) ::_exit(90);
    const std::string scriptPath = testing_support::scenarioPath("economy", script).string();
    ::execl(MIRELLE_GAME_BINARY, MIRELLE_GAME_BINARY, "--headless", "--scene", "GameScene", "--data", data.c_str(),
            "--out", out.c_str(), "--script", scriptPath.c_str(), static_cast<char*>(nullptr));
    ::_exit(91);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// A read-only data folder used to hide the progress: the store's write-ahead log could not be
// made, so the game started from 200 coins and nothing owned.
TEST(StoreFaultGame, AReadOnlyDataFolderShowsTheProgressAndSaysItCannotBeSaved) {
  const testing_support::TempFolder root;
  const fs::path data = root / "data";
  fs::create_directories(data / "prefs");
  {
    platform::SqliteStore store(data / "prefs" / platform::kStoreFileName);
    store.setInt("Coins", 777);
    store.setString("dress02 FFFFFFFF", "");
    ASSERT_TRUE(store.save());
  }
  fs::create_directories(root / "out");
  for (const fs::path& folder : {root.path(), root / "out"}) fs::permissions(folder, fs::perms::all);
  for (const fs::path& folder : {data, data / "prefs"}) fs::permissions(folder, fs::perms(0555));
  EXPECT_EQ(runGame(data, root / "out", "progress_in_read_only_folder.txt", true), 0);
  for (const fs::path& folder : {data, data / "prefs"}) fs::permissions(folder, fs::perms(0755));
  EXPECT_EQ(platform::SqliteStore(data / "prefs" / platform::kStoreFileName).getInt("Coins", 0), 777);
}

// A store that is not the game's used to be set aside without a word: the player restarted
// from nothing and never learnt that the old file was kept.
TEST(StoreFaultGame, AnUnreadableStoreIsKeptAndThePlayerIsToldWhere) {
  const testing_support::TempFolder root;
  const fs::path data = root / "data";
  fs::create_directories(data / "prefs");
  std::ofstream(data / "prefs" / platform::kStoreFileName) << std::string(4096, 'G');
  EXPECT_EQ(runGame(data, root / "out", "unreadable_store_kept.txt"), 0);
  EXPECT_EQ(fs::file_size(data / "prefs" / "store.sqlite.corrupt-1"), 4096u) << "the old file is kept whole";
}

}  // namespace
