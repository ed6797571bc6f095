#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <string>

#include "../io/TempFolder.h"
#include "../log/CapturedLog.h"
#include "platform/store/SqliteStore.h"
#include "support/StoreFileAlone.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using testing_support::entriesOfTheFileAlone;

struct DurabilityCase {
  const char* what;
  std::function<void(SqliteStore&)> after;  // what follows a save of "Coins" := 40
  bool inTheFileAlone;                      // the save reached the file itself, with the syncs
};

class StoreDurabilityTest : public ::testing::TestWithParam<DurabilityCase> {};

// A save is kept by a killed process at once (the log is the operating system's to write),
// but the syncs that make it outlive a power cut are left to makeDurable() and to the rare
// save that finds the log past its bound.
TEST_P(StoreDurabilityTest, ASaveReachesTheFileItselfOnlyWhenMadeDurable) {
  testing_support::TempFolder folder;
  const fs::path file = folder / kStoreFileName;
  SqliteStore store(file);
  store.setInt("Coins", 40);
  ASSERT_TRUE(store.save());
  GetParam().after(store);
  EXPECT_EQ(entriesOfTheFileAlone(file).count("Coins"), GetParam().inTheFileAlone ? 1u : 0u) << GetParam().what;
  EXPECT_EQ(SqliteStore::peek(file).at("Coins"), StoreValue(40)) << "the log holds the save meanwhile";
}

INSTANTIATE_TEST_SUITE_P(Moments, StoreDurabilityTest,
                         ::testing::Values(DurabilityCase{"saves only", [](SqliteStore&) {}, false},
                                           DurabilityCase{"then made durable",
                                                          [](SqliteStore& store) { EXPECT_TRUE(store.makeDurable()); },
                                                          true},
                                           DurabilityCase{"saves within the log's bound",
                                                          [](SqliteStore& store) {
                                                            for (int i = 0; i < 50; ++i) {
                                                              store.setString("look " + std::to_string(i), "");
                                                              store.save();
                                                            }
                                                          },
                                                          false},
                                           DurabilityCase{"saves past the log's bound",
                                                          [](SqliteStore& store) {
                                                            // one page a save at least: the bound is passed within it
                                                            for (int i = 0; i <= SqliteStore::kLogPagesBound; ++i) {
                                                              store.setString("look " + std::to_string(i % 20),
                                                                              std::string(3000, 'x'));
                                                              store.save();
                                                            }
                                                          },
                                                          true}),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           std::replace(name.begin(), name.end(), '\'', '_');
                           return name;
                         });

// Another program reading the store (a backup tool, a second game the lock refused too late)
// holds back the copy of what it still reads: the saves stay in the log, readable, the player
// loses nothing, the log says so once, and the next call after the reader ends copies them.
TEST(StoreDurabilityTest, AReaderOfAnotherProgramKeepsTheSavesInTheLogAndIsLoggedOnce) {
  testing_support::TempFolder folder;
  testing_support::CapturedLog log;
  const fs::path file = folder / kStoreFileName;
  SqliteStore store(file);
  ASSERT_TRUE(store.makeDurable());
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM entries", nullptr, nullptr, nullptr), SQLITE_OK);
  store.setInt("Coins", 40);
  ASSERT_TRUE(store.save()) << "a reader does not keep a save from the log";
  EXPECT_FALSE(store.makeDurable());
  EXPECT_FALSE(store.makeDurable());
  const auto lines = log.lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("could not yet be synced") != std::string::npos; }),
            1);
  sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(reader);
  EXPECT_TRUE(store.makeDurable());
  EXPECT_EQ(entriesOfTheFileAlone(file).at("Coins"), StoreValue(40));
}

}  // namespace
}  // namespace platform
