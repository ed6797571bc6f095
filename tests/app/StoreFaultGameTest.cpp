#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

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

std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Another program's SQLite database where the store belongs, with a table of its own.
void writeOtherProgramsDatabase(const fs::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(db, "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT); INSERT INTO notes VALUES (1, 'x');",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
}

// A store that is not the game's used to be set aside without a word: the player restarted
// from nothing and never learnt that the old file was kept. Another program's database was
// not set aside at all: the store added its table into it.
TEST(StoreFaultGame, AnUnreadableStoreIsKeptAndThePlayerIsToldWhere) {
  const std::vector<std::pair<const char*, void (*)(const fs::path&)>> stores = {
      {"garbage bytes", [](const fs::path& file) { std::ofstream(file) << std::string(4096, 'G'); }},
      {"another program's database", &writeOtherProgramsDatabase}};
  for (const auto& [what, write] : stores) {
    const testing_support::TempFolder root;
    const fs::path data = root / "data";
    fs::create_directories(data / "prefs");
    write(data / "prefs" / platform::kStoreFileName);
    const std::string found = contentsOf(data / "prefs" / platform::kStoreFileName);
    EXPECT_EQ(runGame(data, root / "out", "unreadable_store_kept.txt"), 0) << what;
    EXPECT_TRUE(contentsOf(data / "prefs" / "store.sqlite.corrupt-1") == found)
        << what << ": the old file is kept whole";
  }
}

}  // namespace
