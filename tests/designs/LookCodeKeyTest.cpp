/*
 * Stores Motion as 0 before GameScene loads, then runs one frame and hands every check to the
 * script paste_key.txt.
 */
#include <gtest/gtest.h>

#include "platform/store/MemoryStore.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

namespace {

TEST(LookCodeKey, CtrlVPutsOnThePastedLookAsThePasteButtonDoesAndNotUnderAPopup) {
  testing_support::TestEngine game;
  game.store().setInt("Motion", 0);
  game.load("GameScene");
  game.frames(1);
  testing_support::runScenario(game, "designs", "paste_key.txt");
}

}  // namespace
