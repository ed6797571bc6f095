/*
 * Runs SqliteStore on real files in a temporary folder and checks what is there when the file is
 * opened again: saved values, no unsaved ones, and an empty store after damage. The last test
 * forks a writer, kills it while it is saving and compares the file with the saves it reported
 * through a pipe. Stores are scoped so that one is closed before the next opens the file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "../io/TempFolder.h"
#include "../log/CapturedLog.h"
#include "platform/Error.h"
#include "platform/store/SqliteStore.h"
#include "support/Soak.h"

namespace platform {
namespace {

class SqliteStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return folder_ / kStoreFileName; }

  // Reads the raw bytes, so that a file set aside can be compared with the damaged one. A file
  // that cannot be opened gives an empty string.
  static std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  testing_support::TempFolder folder_;
};

TEST_F(SqliteStoreTest, KeepsSavedValuesAndTheirKindsAcrossReopening) {
  {
    SqliteStore store(file());
    store.setInt("Coins", -5);
    store.setString("language", "_ar");
    store.setString("Shoes_2 FF0000FF", "");
    store.setInt("Save3", 1);
    store.save();
    // Save3 has already reached the file, so this deletion has to be written as well and not just
    // cancel a pending write.
    store.deleteKey("Save3");
    store.save();
  }
  SqliteStore reopened(file());
  EXPECT_EQ(reopened.entries(),
            (StoreEntries{{"Coins", -5}, {"Shoes_2 FF0000FF", std::string()}, {"language", std::string("_ar")}}));
  EXPECT_EQ(reopened.getString("Coins", "none"), "none");
}

TEST_F(SqliteStoreTest, ClosingWithoutSaveLosesThePendingWrites) {
  {
    SqliteStore store(file());
    store.setInt("Coins", 100);
    store.save();
    store.setInt("Coins", 40);
    store.setInt("LastDesign", 1);
  }
  SqliteStore reopened(file());
  EXPECT_EQ(reopened.entries(), (StoreEntries{{"Coins", 100}}));
}

// A file that is no database at all, and a real store whose pages were overwritten.
void writeGarbage(const std::filesystem::path& file) {
  std::ofstream(file, std::ios::binary) << "this is not a database" << std::string(5000, 'x');
}

void scribbleOverPages(const std::filesystem::path& file) {
  {
    SqliteStore store(file);
    // At 100 bytes a value this makes more than 30000 bytes, so the stretch overwritten below lies
    // inside the file.
    for (int i = 0; i < 300; ++i) store.setString("key " + std::to_string(i), std::string(100, 'v'));
    store.save();
  }
  // Opening for both reading and writing keeps the existing contents; writing alone would empty
  // the file.
  std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
  // The first 4096 bytes stay intact, so the file still begins like an SQLite database and the
  // damage shows further in.
  io.seekp(4096);
  io << std::string(12000, '\x5a');
}

TEST_F(SqliteStoreTest, AnUnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
  testing_support::CapturedLog log;
  const auto damages = {&writeGarbage, &scribbleOverPages};
  int n = 0;
  for (auto damage : damages) {
    ++n;
    damage(file());
    // Taken before the store opens, because opening moves the damaged file away.
    const std::string damaged = contentsOf(file());
    SqliteStore store(file());
    EXPECT_TRUE(store.entries().empty()) << "damage " << n;
    store.setInt("Coins", n);
    store.save();
    // Both rounds use the same folder. The first copy still holds ".corrupt-1", so the second gets
    // ".corrupt-2".
    const auto aside = folder_ / (std::string(kStoreFileName) + ".corrupt-" + std::to_string(n));
    EXPECT_EQ(contentsOf(aside), damaged) << "damage " << n;
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().back().find(aside.filename().string()), std::string::npos) << log.lines().back();
  }
  EXPECT_EQ(SqliteStore(file()).getInt("Coins", 0), n);
}

TEST_F(SqliteStoreTest, AFolderThatDoesNotExistIsAnError) {
  // A damaged file is replaced, but a missing parent folder is not created: the constructor
  // throws.
  EXPECT_THROW(SqliteStore(folder_ / "missing" / kStoreFileName), PlatformError);
}

// The child writes and saves in a loop and reports each finished save through a pipe; it is
// killed at an arbitrary point. Every reported save must survive, and the two keys written
// in the same save must agree: a save is all or nothing.
void writeUntilKilled(const std::filesystem::path& file, int reportFd) {
  SqliteStore store(file);
  // Goes on from the saved counter, so the numbers keep rising from round to round as the parent's
  // target expects.
  for (int i = store.getInt("counter", 0) + 1;; ++i) {
    store.setInt("counter", i);
    store.setString("counterText", std::to_string(i));
    // The 40 keys are reused with lengths from 0 to 699, so saves both grow and shrink existing
    // entries.
    store.setString("filler " + std::to_string(i % 40), std::string(static_cast<std::size_t>(i % 700), 'f'));
    store.save();
    if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(2);
  }
}

TEST_F(SqliteStoreTest, AKilledWriterLosesNoSavedWriteAndLeavesTheStoreReadable) {
  int lastSaved = 0;
  const long long rounds = testing_support::soakCount("MIRELLE_SOAK_KILLS", 6);
  for (long long round = 0; round < rounds; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      // Does not return, so the child never runs the parent's code below.
      writeUntilKilled(file(), fds[1]);
    }
    ::close(fds[1]);
    // Moves the point of the kill: 50 saves after the last one in round 0, 67 in round 1, up to
    // 152 in round 6.
    const int target = lastSaved + 50 + static_cast<int>(round % 7) * 17;
    int reported = lastSaved;
    while (reported < target && ::read(fds[0], &reported, sizeof reported) == sizeof reported) {
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
    // Reports sent before the kill may still be in the pipe. The loop takes them all and ends
    // because both write ends are closed by now.
    while (::read(fds[0], &reported, sizeof reported) == sizeof reported) {
    }
    ::close(fds[0]);

    SqliteStore store(file());
    const int counter = store.getInt("counter", 0);
    EXPECT_GE(counter, reported) << "round " << round;
    EXPECT_LE(counter, reported + 1) << "round " << round;  // the save in flight may have landed
    EXPECT_EQ(store.getString("counterText", ""), std::to_string(counter));
    EXPECT_FALSE(std::filesystem::exists(folder_ / (std::string(kStoreFileName) + ".corrupt-1")));
    lastSaved = counter;
  }
  testing_support::reportSoakFigure("store writer kills", rounds);
}

}  // namespace
}  // namespace platform
