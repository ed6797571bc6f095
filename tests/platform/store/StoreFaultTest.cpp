#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../io/TempFolder.h"
#include "../log/CapturedLog.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "support/BoundByFileModes.h"
#include "support/StoreFileAlone.h"

namespace platform {
namespace {

// Searches the whole log, so the order of the messages does not matter.
bool logged(const testing_support::CapturedLog& log, const std::string& text) {
  const auto lines = log.lines();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Returns void because the ASSERT macros need it. A failed one leaves just this helper, not the
// test that called it.
void runSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

std::string contentsOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// SQLite files that are not a store of ours: each is set aside as it was found (not a byte
// changed) and the game starts empty.
struct ForeignFile {
  const char* what;
  const char* sql;
  const char* reason;  // the log line says this
};

class ForeignStoreTest : public ::testing::TestWithParam<ForeignFile> {};

TEST_P(ForeignStoreTest, IsSetAsideLoggedAndTheStoreStartsEmpty) {
  testing_support::TempFolder folder;
  testing_support::CapturedLog log;
  const auto file = folder.path() / kStoreFileName;
  runSql(file, GetParam().sql);
  const std::string found = contentsOf(file);
  SqliteStore store(file);
  EXPECT_TRUE(store.entries().empty());
  EXPECT_EQ(store.setAsideAs(), file.string() + ".corrupt-1");
  EXPECT_TRUE(contentsOf(file.string() + ".corrupt-1") == found) << GetParam().what << ": the file was changed";
  EXPECT_TRUE(logged(log, GetParam().reason)) << GetParam().what;
  EXPECT_TRUE(logged(log, "moved it aside to"));
  store.setInt("Coins", 5);
  EXPECT_TRUE(store.save());
  EXPECT_EQ(SqliteStore(file).getInt("Coins", 0), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Schemas, ForeignStoreTest,
    ::testing::Values(
        ForeignFile{"NULL key", "CREATE TABLE entries (key TEXT, value); INSERT INTO entries VALUES (NULL, 5);",
                    "an entry has no key"},
        ForeignFile{"no value column", "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL) WITHOUT ROWID;",
                    "its table has the columns (key TEXT), not (key TEXT, value)"},
        ForeignFile{"TEXT value column", "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value TEXT);",
                    "its table has the columns (key TEXT, value TEXT)"},
        ForeignFile{"another program",
                    "CREATE TABLE photos (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO photos VALUES (1, 'beach');",
                    "it is another program's database"},
        ForeignFile{"only a view", "CREATE VIEW answers AS SELECT 42;", "it is another program's database"}),
    [](const auto& info) {
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(StoreValueTest, SixtyFourBitIntegersRoundTripAndAWrongKindIsLoggedAndAbsent) {
  testing_support::TempFolder folder;
  testing_support::CapturedLog log;
  const auto file = folder.path() / kStoreFileName;
  {
    SqliteStore store(file);
    // Above the 32-bit maximum of 2147483647. Cut to 32 bits it would come back as -1294967296.
    store.setInt("Coins", 3'000'000'000);
    store.setInt("Min", INT64_MIN);
    store.save();
  }
  // Written after the store has closed, in kinds its setters do not produce. The value column has
  // no declared type, so '12' stays text and is not turned into a number.
  runSql(file, "INSERT INTO entries VALUES ('Real', 2.5); INSERT INTO entries VALUES ('Text', '12');");
  SqliteStore store(file);
  EXPECT_EQ(store.getInt("Coins", 0), 3'000'000'000);
  EXPECT_EQ(store.getInt("Min", 0), INT64_MIN);
  EXPECT_FALSE(store.hasKey("Real"));
  EXPECT_TRUE(logged(log, "\"Real\" holds neither a whole number nor text"));
  EXPECT_EQ(store.getInt("Text", 200), 200);
  EXPECT_TRUE(logged(log, "\"Text\" holds text where a whole number belongs; using 200"));
}

// A save that cannot be written keeps its writes in memory and is tried again at the next.
// Going to the background meanwhile still syncs the saves made before the lock.
TEST(StoreFaultTest, ALockedStoreFailsTheSaveWithoutLosingTheWritesAndTheNextSaveWritesThem) {
  testing_support::TempFolder folder;
  testing_support::CapturedLog log;
  const auto file = folder.path() / kStoreFileName;
  SqliteStore store(file);
  store.setString("dress02 FFFFFFFF", "");
  ASSERT_TRUE(store.save());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.setInt("Coins", 70);
  EXPECT_FALSE(store.save());
  EXPECT_TRUE(store.saveFailing());
  EXPECT_EQ(store.getInt("Coins", 0), 70) << "reads still see the write";
  EXPECT_TRUE(logged(log, "another program holds the store locked"));
  EXPECT_TRUE(store.makeDurable());
  EXPECT_EQ(testing_support::entriesOfTheFileAlone(file).count("dress02 FFFFFFFF"), 1u);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store.save());
  EXPECT_FALSE(store.saveFailing());
  EXPECT_EQ(SqliteStore(file).getInt("Coins", 0), 70);
}

// The file may not grow (ulimit -f, or a disk that fills up): SIGXFSZ must not kill the
// game, the save fails and reports it. Run in a child, whose limit cannot touch the tests.
TEST(StoreFaultTest, AFileSizeLimitFailsTheSaveInsteadOfKillingTheGame) {
  testing_support::TempFolder folder;
  const auto file = folder.path() / kStoreFileName;
  { SqliteStore(file).save(); }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // The limit applies to each file separately, so 32 KB fits while the 100000-byte value does
    // not. With the signal ignored, a write past the limit returns an error to SQLite.
    rlimit limit{49152, 49152};  // room to open (the shared-memory file is 32 KB), not to save
    ::setrlimit(RLIMIT_FSIZE, &limit);
    SqliteStore store(file);
    store.setString("big", std::string(100000, 'x'));
    // Expectations failing in the child would not reach the parent, so the results are folded into
    // its exit code: 0 if the save failed, said so and left the value readable.
    const bool saved = store.save();
    ::_exit(!saved && store.saveFailing() && store.getString("big", "").size() == 100000 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Checked first because the exit code has a meaning only after a normal exit.
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Opened in the parent, where no limit applies: the failed save left no part of the value
  // behind.
  EXPECT_FALSE(SqliteStore(file).hasKey("big"));
}

TEST(StoreFaultTest, AnyFailingCommitKeepsThePendingWritesForTheNextSave) {
  testing_support::CapturedLog log;
  MemoryStore store;
  store.failSavesWith("the data folder is read-only");
  store.setInt("Coins", 10);
  EXPECT_FALSE(store.save());
  EXPECT_TRUE(store.hasPendingWrites());
  EXPECT_TRUE(logged(log, "the data folder is read-only"));
  store.failSavesWith("");
  // Writes the 10 from before the failure, with no new setInt in between.
  EXPECT_TRUE(store.save());
  EXPECT_EQ(store.savedEntries().at("Coins"), StoreValue(std::int64_t{10}));
}

// Runs `body` in a child process that cannot write `folder` (made read-only; a child of root
// is bound by file modes too) and returns the child's exit code.
template <class Body>
int inReadOnlyFolder(const std::filesystem::path& folder, Body body) {
  std::filesystem::permissions(folder.parent_path(), std::filesystem::perms(0755));
  std::filesystem::permissions(folder, std::filesystem::perms(0555));
  const pid_t child = ::fork();
  if (child == 0) {
    if (!testing_support::obeyFileModes()) ::_exit(90);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  std::filesystem::permissions(folder, std::filesystem::perms(0755));
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// A read-only data folder: the write-ahead log cannot be made, yet the progress is there to
// be shown (it used to open as a fresh store of 200 coins and nothing owned).
TEST(StoreFaultTest, AStoreInAReadOnlyFolderIsOpenForReadingWithItsEntries) {
  testing_support::TempFolder root;
  const auto folder = root / "prefs";
  std::filesystem::create_directories(folder);
  const auto file = folder / kStoreFileName;
  {
    SqliteStore store(file);
    store.setInt("Coins", 40);
    store.setString("dress02 FFFFFFFF", "");
    ASSERT_TRUE(store.save());
  }
  const int code = inReadOnlyFolder(folder, [&] {
    testing_support::CapturedLog log;
    SqliteStore store(file);
    if (store.getInt("Coins", 200) != 40 || !store.hasKey("dress02 FFFFFFFF")) return 1;
    if (store.writable() || !logged(log, "open for reading only")) return 2;
    store.setInt("Coins", 0);
    if (store.save() || !store.saveFailing() || store.getInt("Coins", 200) != 0) return 3;
    if (!store.makeDurable()) return 4;  // going to the background: nothing of ours to sync
    return 0;
  });
  EXPECT_EQ(code, 0) << "1: entries, 2: writable, 3: save, 4: sync";
  EXPECT_EQ(SqliteStore(file).getInt("Coins", 0), 40) << "the file is as it was";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{kStoreFileName}) << "nothing was written beside it";
}

// A store that is a link to a file elsewhere is not written through: it is set aside like a
// foreign file, and the store says under which name, for the player to be told.
TEST(StoreFaultTest, AGarbageOrLinkedStoreIsSetAsideUnderANameTheStoreReports) {
  testing_support::TempFolder folder;
  testing_support::CapturedLog log;
  const auto file = folder / kStoreFileName;
  const auto elsewhere = folder / "elsewhere.sqlite";
  {
    SqliteStore other(elsewhere);
    other.setInt("Coins", 5);
    ASSERT_TRUE(other.save());
  }
  std::filesystem::create_symlink(elsewhere, file);
  {
    SqliteStore store(file);
    EXPECT_FALSE(store.hasKey("Coins"));
    EXPECT_EQ(store.setAsideAs(), file.string() + ".corrupt-1");
    EXPECT_TRUE(std::filesystem::is_symlink(file.string() + ".corrupt-1"));
    EXPECT_TRUE(logged(log, "it is a symbolic link"));
    store.setInt("Coins", 9);
    ASSERT_TRUE(store.save());
  }
  EXPECT_FALSE(std::filesystem::is_symlink(file));
  EXPECT_EQ(SqliteStore(elsewhere).getInt("Coins", 0), 5) << "the linked file is untouched";
  std::ofstream(file, std::ios::trunc) << std::string(5000, 'G');
  SqliteStore garbage(file);
  EXPECT_EQ(garbage.setAsideAs(), file.string() + ".corrupt-2");
  EXPECT_TRUE(SqliteStore(elsewhere).writable());
}

}  // namespace
}  // namespace platform
