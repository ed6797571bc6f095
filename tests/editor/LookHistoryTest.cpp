/*
 * Checks the history of looks twice: long seeded runs are compared with a plain model after every
 * step, and a short fixed sequence pins the limit, the dropped redo and clearing. Looks are bare
 * ints here, so no scene is needed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "editor/LookHistory.h"

namespace {

constexpr std::size_t kSteps = 8;

// The same history written the plain way: every look kept, an index into them, and the
// oldest one that is still within the limit.
struct Model {
  std::vector<int> looks;
  std::size_t current = 0;
  std::size_t oldest = 0;
  void record(int look) {
    // Repeating the current look returns before the resize, so it leaves the looks ahead open to
    // redo.
    if (!looks.empty() && looks[current] == look) return;
    if (!looks.empty()) looks.resize(current + 1);
    looks.push_back(look);
    current = looks.size() - 1;
    // The maximum keeps forgotten looks forgotten: at 12 the oldest is 4; after three undos to 9 a
    // change gives 10, and 10 - 8 = 2 must not reopen looks 2 and 3.
    if (current > kSteps) oldest = std::max(oldest, current - kSteps);
  }
};

// Seeded random sequences of changes, undos and redos, checked after every step against the model.
TEST(LookHistory, RandomChangesUndosAndRedosFollowThePlainModel) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    LookHistory<int> history(kSteps);
    Model model;
    history.record(0);
    model.record(0);
    for (int i = 0; i < 300; ++i) {
      const unsigned what = random() % 10;
      if (what < 4) {
        const int look = static_cast<int>(random() % 5);  // often the look already worn: no step
        history.record(look);
        model.record(look);
      } else if (what < 7) {
        const int* look = history.undo();
        // Compared before the model moves, so both sides speak of the same position.
        ASSERT_EQ(look != nullptr, model.current > model.oldest);
        if (look) ASSERT_EQ(*look, model.looks[--model.current]);
      } else {
        const int* look = history.redo();
        ASSERT_EQ(look != nullptr, model.current + 1 < model.looks.size());
        if (look) ASSERT_EQ(*look, model.looks[++model.current]);
      }
      ASSERT_EQ(history.undoSteps(), model.current - model.oldest);
      ASSERT_EQ(history.redoSteps(), model.looks.size() - 1 - model.current);
    }
  }
}

TEST(LookHistory, KeepsTheNewestStepsBackAndAChangeAfterUndoDropsTheRedo) {
  LookHistory<int> history(3);
  EXPECT_FALSE(history.record(0)) << "the first look is the start, not a step";
  // With a limit of 3, looks 0 and 1 fall out: 5 is worn and 4, 3 and 2 lie behind it.
  for (int look = 1; look <= 5; ++look) EXPECT_TRUE(history.record(look));
  EXPECT_FALSE(history.record(5)) << "the look worn already";
  EXPECT_EQ(*history.undo(), 4);
  EXPECT_EQ(*history.undo(), 3);
  EXPECT_EQ(*history.undo(), 2);
  EXPECT_EQ(history.undo(), nullptr) << "three steps back at most";
  EXPECT_EQ(*history.redo(), 3);
  // Recorded while 3 is worn, so 4 and 5 ahead are dropped and undo leads back to 3.
  EXPECT_TRUE(history.record(9));
  EXPECT_FALSE(history.canRedo());
  EXPECT_EQ(*history.undo(), 3);
  history.clear();
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.canRedo());
  EXPECT_FALSE(history.record(7)) << "after a clear the next look is the start again";
  EXPECT_EQ(history.undo(), nullptr);
}

}  // namespace
