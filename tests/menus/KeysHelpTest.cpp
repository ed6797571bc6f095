/*
 * Drives the real scene with short text scripts of key, wait, press and expect commands, and
 * checks that F1 toggles a popup that lists the keys. Each test builds its own KeysScene, whose
 * constructor stores the language before loading the scene and then runs one frame, so the first
 * key meets a screen that has started.
 */
#include <gtest/gtest.h>

#include "platform/harness/Script.h"
#include "platform/store/MemoryStore.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// The real "GameScene" on its first screen, as a keyboard player meets it.
struct KeysScene {
  TestEngine game;
  explicit KeysScene(const std::string& language = "_eng") {
    game.store().setString("language", language);
    game.load("GameScene");
    game.frames(1);
  }
};

TEST(KeysHelp, F1OpensTheKeysAsAModalPopupAndF1OrTheBackKeyClosesIt) {
  KeysScene scene;
  TestEngine& game = scene.game;
  game.run("key f1\nwait 0.6");
  EXPECT_TRUE(game.isOpen("KeysPopup"));
  game.run("expect visible KeysPopup true");
  EXPECT_EQ(game.text("KeysPopup/Row1"), "Tab / Shift+Tab: next or previous button");
  // The press throws because the button lies under the open popup; the same press at the end of
  // the test goes through once the popup has gone.
  EXPECT_THROW(game.run("press MainCustomGirl/NextButton"), platform::ScriptError) << "the open popup owns the taps";
  game.run("key f1\nwait 1.2\nexpect visible KeysPopup false");

  game.run("key f1\nwait 0.6\nkey escape\nwait 1.2\nexpect visible KeysPopup false");
  game.run("expect visible ExitDialog false");  // the back key that closed the keys opened nothing else
  game.run("key f1\nwait 0.6\npress KeysPopup/CloseButton\nwait 1.2\nexpect visible KeysPopup false");
  game.run("press MainCustomGirl/NextButton");  // the screen is the player's again
}

TEST(KeysHelp, F1WaitsWhileAnotherPopupIsOpen) {
  KeysScene scene;
  TestEngine& game = scene.game;
  game.run("key escape\nwait 0.6\nexpect visible ExitDialog true");
  // F1 must neither stack the keys on the ExitDialog nor close it, hence the two checks.
  game.run("key f1\nwait 0.6\nexpect visible KeysPopup false");
  EXPECT_TRUE(game.isOpen("ExitDialog"));
}

TEST(KeysHelp, TheKeysAreInThePlayersLanguage) {
  KeysScene scene("_ru");
  scene.game.run("key f1\nwait 0.6");
  EXPECT_EQ(scene.game.text("KeysPopup/Title"), "Клавиши");
  EXPECT_EQ(scene.game.text("KeysPopup/Row4"), "Esc: назад");
}

}  // namespace
