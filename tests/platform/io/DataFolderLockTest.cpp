/*
 * Checks that a data folder's lock has one holder at a time, even within one process, and is free
 * again once that holder is destroyed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "TempFolder.h"
#include "platform/io/DataFolderLock.h"

namespace platform {
namespace {

TEST(DataFolderLockTest, OneHolderAtATimeAndTheLockGoesWithItsHolder) {
  testing_support::TempFolder data;
  // Held in an optional so that reset() can end the lock in mid-test.
  std::optional<DataFolderLock> first(std::in_place, data.path());
  EXPECT_EQ(first->state(), DataFolderLock::State::held);
  EXPECT_EQ(DataFolderLock(data.path()).state(), DataFolderLock::State::taken);
  testing_support::TempFolder other;
  EXPECT_EQ(DataFolderLock(other.path()).state(), DataFolderLock::State::held) << "another folder is another game";
  first.reset();
  EXPECT_EQ(DataFolderLock(data.path()).state(), DataFolderLock::State::held);
  EXPECT_TRUE(std::filesystem::is_regular_file(data / "prefs" / "game.lock"));
}

}  // namespace
}  // namespace platform
