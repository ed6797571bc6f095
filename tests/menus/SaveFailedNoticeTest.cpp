/*
 * Makes the store refuse to save while GameScene runs, then checks that a notice node appears
 * within one frame, is gone after 4.1 seconds, and stays hidden when a second save fails.
 */
#include <gtest/gtest.h>

#include "platform/store/MemoryStore.h"
#include "support/TestEngine.h"

namespace {

TEST(SaveFailedNotice, TheFirstFailedSaveShowsTheNoticeOnceForAFewSecondsAndTheGameGoesOn) {
  testing_support::TestEngine game;
  game.load("GameScene");
  game.frames(2);
  EXPECT_FALSE(game.active("SaveFailed/Notice"));
  auto& store = game.store();
  store.failSavesWith("key-value store: disk full");
  // Sets a value that the failing save cannot write; the last check finds it saved once a later
  // save succeeds.
  store.setInt("Audio", 0);
  EXPECT_FALSE(game.engine().store().save());
  game.frames(1);
  EXPECT_TRUE(game.active("SaveFailed/Notice"));
  EXPECT_EQ(game.text("SaveFailed/Notice/Text"), "Progress cannot be saved right now");
  game.run("wait 4.1");
  EXPECT_FALSE(game.active("SaveFailed/Notice"));
  EXPECT_FALSE(game.engine().store().save());
  game.frames(2);
  EXPECT_FALSE(game.active("SaveFailed/Notice")) << "the player is told once";
  store.failSavesWith("");
  EXPECT_TRUE(game.engine().store().save());
  EXPECT_EQ(store.savedEntries().at("Audio"), platform::StoreValue(std::int64_t{0})) << "the kept write lands";
}

}  // namespace
