/*
 * Checks the contract of a buffered key-value store through its in-memory form. Writes and deletes
 * collect as pending changes that reads see at once, and save() moves them into the saved entries.
 * The revision follows writes alone, so a caller can compare it with a remembered value to learn
 * whether anything was written.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/store/KeyValueStore.h"
#include "platform/store/MemoryStore.h"

namespace platform {
namespace {

TEST(KeyValueStoreTest, ReadsOfTheOtherKindGiveTheDefault) {
  MemoryStore store;
  store.setInt("Coins", 250);
  store.setString("language", "_ar");
  store.setString("Tutorial", "");
  EXPECT_EQ(store.getInt("Coins", 0), 250);
  EXPECT_EQ(store.getString("Coins", "none"), "none");
  EXPECT_EQ(store.getString("language", "_eng"), "_ar");
  EXPECT_EQ(store.getInt("language", 7), 7);
  EXPECT_TRUE(store.hasKey("Tutorial"));  // an empty string is a value: presence is what counts
  EXPECT_FALSE(store.hasKey("Day"));
  EXPECT_EQ(store.getInt("Day", 0), 0);
}

TEST(KeyValueStoreTest, WritesWaitUntilSave) {
  MemoryStore store({{"Coins", 100}, {"Save1", 1}});
  store.setInt("Coins", 70);
  store.deleteKey("Save1");
  store.setString("Dresses_3 FFFFFFFF", "");

  EXPECT_EQ(store.getInt("Coins", 0), 70);
  EXPECT_FALSE(store.hasKey("Save1"));
  // A pending delete is kept as nullopt, which sets it apart from a pending empty string; both
  // must reach the saved entries at the next save.
  EXPECT_EQ(store.pendingWrites(), (BufferedStore::Changes{{"Coins", StoreValue(70)},
                                                           {"Dresses_3 FFFFFFFF", StoreValue(std::string())},
                                                           {"Save1", std::nullopt}}));
  EXPECT_EQ(store.savedEntries(), (StoreEntries{{"Coins", 100}, {"Save1", 1}}));
  // entries() lays the pending changes over the saved ones: Coins goes from 100 to 70 and Save1
  // drops out, though both are still saved as before.
  EXPECT_EQ(store.entries(), (StoreEntries{{"Coins", 70}, {"Dresses_3 FFFFFFFF", std::string()}}));

  store.save();
  EXPECT_FALSE(store.hasPendingWrites());
  EXPECT_EQ(store.savedEntries(), (StoreEntries{{"Coins", 70}, {"Dresses_3 FFFFFFFF", std::string()}}));
  EXPECT_EQ(store.savedCount(), 1);
}

TEST(KeyValueStoreTest, LaterWritesToAKeyWinAndDeleteThenSetRestores) {
  MemoryStore store({{"Day", 3}});
  store.setInt("Day", 4);
  // The kind may change between writes; of 4, "x", the delete and 5, only the 5 is left to save.
  store.setString("Day", "x");
  store.deleteKey("Day");
  store.setInt("Day", 5);
  store.save();
  EXPECT_EQ(store.savedEntries(), (StoreEntries{{"Day", 5}}));
}

TEST(KeyValueStoreTest, TheRevisionMovesWithEveryWriteAndWithNothingElse) {
  MemoryStore store({{"Coins", 100}});
  std::uint64_t seen = store.revision();
  const std::function<void()> writes[] = {[&] { store.setInt("Coins", 100); },  // the same value is a write too
                                          [&] { store.setString("dress02 FFFFFFFF", ""); },
                                          [&] { store.deleteKey("Save1"); }};
  // The last write deletes a key that was never set, and that must move the revision too.
  for (const auto& write : writes) {
    write();
    EXPECT_NE(store.revision(), seen);
    seen = store.revision();
  }
  store.hasKey("Coins");
  store.getInt("Coins", 0);
  store.save();
  EXPECT_EQ(store.revision(), seen) << "reads and saves change nothing a screen shows";
}

TEST(KeyValueStoreTest, EverySaveCallCounts) {
  MemoryStore store;
  // Nothing is pending here or at the third save, yet both count.
  store.save();
  store.setInt("Audio", 0);
  store.save();
  store.save();
  EXPECT_EQ(store.savedCount(), 3);
}

}  // namespace
}  // namespace platform
