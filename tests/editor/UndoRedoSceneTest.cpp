/*
 * Plays the real "GameScene" through scripted presses, taps and keys and checks that undo and redo
 * bring back whole looks. A look is captured from the stage's layers and compared with ones
 * captured earlier, while the buttons' readiness shows whether a step is left. The tests also
 * cover the money side, the step limit, the keyboard shortcut and the fresh start of a new design.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "editor/ObjectContainer.h"
#include "editor/UndoRedo.h"
#include "editor/WornLayers.h"
#include "platform/harness/Script.h"
#include "platform/input/InputState.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Button.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

using testing_support::readFile;
using testing_support::runScenario;
using testing_support::scenarioPath;
using testing_support::TestEngine;

namespace {

// Each line of the list that is neither empty nor a # comment becomes a store key with an empty
// text, the form in which wallet() recognises an owned item.
void ownTheWalkthroughItems(TestEngine& game) {
  std::istringstream owned(readFile(scenarioPath("editor", "owned.txt")));
  for (std::string line; std::getline(owned, line);)
    if (!line.empty() && line[0] != '#') game.store().setString(line, "");
}

// Reads through the container's static instance, so a scene must be loaded first.
wornlayers::Look worn() { return wornlayers::capture(*ObjectContainer::instance); }

// The items owned (keys with an empty text) and the coins.
std::map<std::string, platform::StoreValue> wallet(TestEngine& game) {
  // Other settings, such as the number under "Motion", are left out, so they can't upset a
  // comparison of two wallets.
  std::map<std::string, platform::StoreValue> out;
  for (const auto& [key, value] : game.store().entries())
    if (key == "Coins" || value == platform::StoreValue(std::string())) out.emplace(key, value);
  return out;
}

// The path must name a node that carries a Button.
bool reacts(TestEngine& game, const std::string& path) {
  return game.node(path).getComponent<platform::Button>()->canReact();
}

TEST(UndoRedoScene, FingersAndKeysStepThroughTheLooksOfBothScreensAndKeepWhatWasBought) {
  TestEngine game;
  ownTheWalkthroughItems(game);
  game.store().setInt("Motion", 0);
  game.load("GameScene");
  game.frames(1);
  game.run("wait 1");
  EXPECT_FALSE(reacts(game, "MainCustomGirl/UndoButton")) << "nothing to undo at the start";
  EXPECT_FALSE(reacts(game, "MainCustomGirl/RedoButton"));
  runScenario(game, "editor", "undo_redo.txt");
  EXPECT_FALSE(reacts(game, "MainDressUp/RedoButton")) << "every step redone";
}

// Seeded random play on the dress-up screen (choosers confirmed on free and bought items,
// dice rolls, resets, undos and redos), the stage checked against the looks it went through
// after every undo and redo; undone to the start it wears the start's look, and the coins and
// the items owned are those before the undoing.
TEST(UndoRedoScene, RandomPlayUndoneToTheStartWearsTheStartAndKeepsCoinsAndItems) {
  TestEngine game;
  game.store().setInt("Motion", 0);
  game.store().setInt("Coins", 5000);
  game.load("GameScene");
  game.frames(1);
  game.run("wait 1\npress MainCustomGirl/NextButton\nwait 1.5");
  const char* kCategories[] = {"Dresses", "TShirt", "BottomParts", "Shoes", "Belts", "Glasses", "Purses"};
  // A fixed seed makes every run the same play, which the minimum counts after the loop rely on.
  std::mt19937 random(35);
  // looks[current] is what the stage should be wearing; entries after it are the ones redo can
  // reach. The list has no step limit, so it matches the game only while the play stays within
  // UndoRedo::kSteps; mind this when adding actions.
  std::vector<wornlayers::Look> looks{worn()};
  std::size_t current = 0;
  // An action that leaves the look as it was adds no step. Otherwise the looks ahead go: at index
  // 3 of 6 looks, the list shrinks to 4, gains the new one and current becomes 4.
  auto changed = [&] {
    wornlayers::Look now = worn();
    if (now == looks[current]) return;
    looks.resize(current + 1);
    looks.push_back(std::move(now));
    ++current;
  };
  int undos = 0, redos = 0, bought = 0;
  for (int action = 0; action < 150; ++action) {
    SCOPED_TRACE("action " + std::to_string(action));
    const unsigned what = random() % 10;
    if (what < 4) {
      const std::string category = kCategories[random() % std::size(kCategories)];
      const int steps = static_cast<int>(random() % 3);  // the third item is locked: bought
      std::string script = "press MainDressUp/" + category + "Button\nwait 1.2\n";
      for (int i = 0; i < steps; ++i) script += "tap 500 480\nwait 1.2\n";
      script += "press MainDressUp/" + category + "Button\nwait 0.6";
      game.run(script);
      if (game.active("PurchaseDialog")) {
        game.run("press PurchaseDialog/BuyButton\nwait 1.5");
        ++bought;
      }
      // The look is captured only after this wait, once the choice or the purchase has had time to
      // reach the stage.
      game.run("wait 1.2");
      changed();
    } else if (what < 5) {
      game.run("press MainDressUp/DiceButton\nwait 1.2");
      changed();
    } else if (what < 6) {
      game.run("press MainDressUp/ResetButtonDressUp\nwait 1.2");
      changed();
    } else if (what < 8) {
      // Checked before the early continue, so the button is also proved unready when the play is
      // back at its start.
      ASSERT_EQ(reacts(game, "MainDressUp/UndoButton"), current > 0);
      if (current == 0) continue;
      game.run("press MainDressUp/UndoButton\nframes 1");
      ASSERT_TRUE(worn() == looks[--current]);
      ++undos;
    } else {
      ASSERT_EQ(reacts(game, "MainDressUp/RedoButton"), current + 1 < looks.size());
      if (current + 1 == looks.size()) continue;
      // Redo goes through the keys here while undo uses its button, so both ways in share one
      // history.
      game.run("key ctrl+shift+z");
      ASSERT_TRUE(worn() == looks[++current]);
      ++redos;
    }
  }
  // These minimums guard against a play that passes because it hardly undid, redid, changed or
  // bought anything.
  EXPECT_GT(undos, 15);
  EXPECT_GT(redos, 5);
  EXPECT_GT(looks.size(), 30u);
  EXPECT_GT(bought, 0);
  // Taken after the purchases and before the undoing, so a refund or a lost item would show as a
  // difference.
  const std::string coins = game.text("CoinCounter/Text");
  const auto owned = wallet(game);
  while (current > 0) {
    game.run("press MainDressUp/UndoButton\nframes 1");
    ASSERT_TRUE(worn() == looks[--current]);
  }
  EXPECT_FALSE(reacts(game, "MainDressUp/UndoButton"));
  EXPECT_TRUE(worn() == looks.front());
  // Gives a late change to the coin counter time to appear before the comparison.
  game.run("wait 2");
  EXPECT_EQ(game.text("CoinCounter/Text"), coins);
  EXPECT_EQ(wallet(game), owned);
}

// More rolls than the history keeps (nearly every roll of the free items is a new look).
TEST(UndoRedoScene, TheStepsBackStopAtTheLimit) {
  static_assert(UndoRedo::kSteps >= 50);
  TestEngine game;
  game.store().setInt("Motion", 0);
  game.load("GameScene");
  game.frames(1);
  game.run("wait 1\npress MainCustomGirl/NextButton\nwait 1.5");
  // The 30 extra rolls leave room for rolls that repeat the look already worn and so add no step.
  for (std::size_t roll = 0; roll < UndoRedo::kSteps + 30; ++roll) game.run("press MainDressUp/DiceButton\nwait 0.1");
  std::size_t undone = 0;
  // The bound lets the count reach kSteps + 1 and no further, so a history without a limit fails
  // the check below instead of looping on.
  while (reacts(game, "MainDressUp/UndoButton") && undone <= UndoRedo::kSteps) {
    game.run("press MainDressUp/UndoButton\nframes 1");
    ++undone;
  }
  EXPECT_EQ(undone, UndoRedo::kSteps);
}

// A quick press in a window brings Ctrl down, Z down and up and Ctrl up between two frames.
TEST(UndoRedoScene, AQuickCtrlZWhoseKeysAllCameInOneFrameUndoes) {
  TestEngine game;
  game.store().setInt("Motion", 0);
  game.load("GameScene");
  game.frames(1);
  game.run("wait 1\npress MainCustomGirl/NextButton\nwait 1.5");
  const wornlayers::Look start = worn();
  game.run("press MainDressUp/DiceButton\nwait 1.2");
  // Without a changed look the final comparison would hold even if the keys did nothing.
  ASSERT_FALSE(worn() == start);
  platform::InputState& input = game.engine().input();
  // All four events arrive before the next frame, so by then neither key is held: the shortcut has
  // to be noticed from the presses themselves.
  for (int code : {platform::kKeyLeftCtrl, int('z')}) input.pressKey(code);
  for (int code : {int('z'), platform::kKeyLeftCtrl}) input.releaseKey(code);
  game.frames(1);
  EXPECT_TRUE(worn() == start);
}

TEST(UndoRedoScene, ANewDesignStartsANewHistory) {
  TestEngine game;
  game.store().setInt("Motion", 0);
  game.load("GameScene");
  game.frames(1);
  // The roll comes first because with an untouched look the undo button would be unready anyway
  // and the last check would prove nothing.
  game.run(
      "wait 1\npress MainCustomGirl/NextButton\nwait 1.5\npress MainDressUp/DiceButton\nwait 1.2\n"
      "press MainDressUp/NextButton\nwait 1.5\npress DressCapture/NewDesignButton\nwait 1.5");
  EXPECT_TRUE(game.active("MainCustomGirl"));
  EXPECT_FALSE(reacts(game, "MainCustomGirl/UndoButton"));
}

}  // namespace
