#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "platform/io/DataFolder.h"
#include "platform/io/TempFolder.h"
#include "platform/store/SqliteStore.h"
#include "support/Scenarios.h"

namespace {

namespace fs = std::filesystem;

// The game program under a file-size limit (`ulimit -f`), on a fresh data folder and on one
// whose store already exists: it must neither die of SIGXFSZ nor lose the purchase in play.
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

}  // namespace
