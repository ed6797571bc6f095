/*
 * Checks what the player and the log are told when progress cannot be saved, using a test store
 * whose saves can be made to fail. A failure travels from the store to the SaveFailed/Notice node
 * over the engine's frames, so the tests run a few frames before they look at it. Writes made
 * meanwhile stay in the store and must land once saving works again.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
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
  store.setInt("Audio", 0);
  EXPECT_FALSE(game.engine().store().save());
  game.frames(1);
  EXPECT_TRUE(game.active("SaveFailed/Notice"));
  EXPECT_EQ(game.text("SaveFailed/Notice/Text"), "Progress cannot be saved right now");
  game.run("wait 4.1");
  EXPECT_FALSE(game.active("SaveFailed/Notice"));
  // A second failure, after the notice has gone, must not bring it back.
  EXPECT_FALSE(game.engine().store().save());
  game.frames(2);
  EXPECT_FALSE(game.active("SaveFailed/Notice")) << "the player is told once";
  store.failSavesWith("");
  EXPECT_TRUE(game.engine().store().save());
  EXPECT_EQ(store.savedEntries().at("Audio"), platform::StoreValue(std::int64_t{0})) << "the kept write lands";
}

// A save that fails (another program holding the store locked) is not waited for: the game
// goes on, the writes stay in memory and the frame loop tries them again until they land.
TEST(SaveFailedNotice, AFailedSaveIsTriedAgainFromTheFrameLoopUntilItLands) {
  testing_support::TestEngine game;
  game.load("GameScene");
  game.frames(2);
  auto& store = game.store();
  store.failSavesWith("key-value store: another program holds the store locked");
  store.setInt("Audio", 0);
  EXPECT_FALSE(game.engine().store().save());
  // Counted after the explicit save, so the difference holds the frame loop's tries alone, failed
  // ones included: at 2 s apart, 4.5 s have room for two.
  const int before = store.savedCount();
  game.run("wait 4.5");
  EXPECT_GE(store.savedCount() - before, 2) << "tried again every 2 s";
  EXPECT_TRUE(game.engine().store().saveFailing());
  store.failSavesWith("");
  // One retry period and a little more, so a single try has to be enough.
  game.run("wait 2.1");
  EXPECT_FALSE(game.engine().store().saveFailing());
  EXPECT_EQ(store.savedEntries().at("Audio"), platform::StoreValue(std::int64_t{0})) << "no game code saved again";
  int said = 0;
  for (const auto& line : platform::log().lines()) said += line.find("Saving failed") != std::string::npos;
  EXPECT_EQ(said, 1) << "the log says it once for the run of failures";
  EXPECT_TRUE(game.logged("Saving works again"));
}

TEST(SaveFailedNotice, AStoreSetAsideAtStartAndOneOpenForReadingOnlyAreToldInTurn) {
  testing_support::TestEngine game;
  // Both troubles are set up before the scene loads, so both are waiting when it starts; the
  // notice shows the unreadable store first and then the failing saves, about 4 s each.
  game.store().setAside((game.dataFolder() / "prefs" / "store.sqlite.corrupt-1").string());
  game.store().openReadOnly("key-value store: open for reading only");
  game.load("GameScene");
  game.frames(3);
  EXPECT_TRUE(game.active("SaveFailed/Notice"));
  // setAside was given the full path, but the player reads it relative to the data folder.
  EXPECT_EQ(game.text("SaveFailed/Notice/Text"),
            "Your saved progress could not be read; it was kept as prefs/store.sqlite.corrupt-1");
  game.run("wait 4.1");
  EXPECT_TRUE(game.active("SaveFailed/Notice"));
  EXPECT_EQ(game.text("SaveFailed/Notice/Text"), "Progress cannot be saved right now");
  EXPECT_FALSE(game.engine().store().save());
  game.run("wait 4.1");
  EXPECT_FALSE(game.active("SaveFailed/Notice")) << "each is told once";
}

}  // namespace
