/*
 * Drives the real editor scene with finger scripts and then reads pictures, tints and visibility
 * off its nodes. Item keys go into the store first, then the scene is loaded and given one frame,
 * and after that scripts press buttons. A chooser opens on one press of its category button and is
 * settled by a second press, by another chooser, or by a cancel or navigation button. Results are
 * followed over three stages, main, dress-up and capture, each with its own copy of the layers.
 * The waits in the scripts matter, since category buttons lock after a press and dialogs take time
 * to close.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "bridge/Input.h"
#include "editor/GameManager.h"
#include "editor/ObjectContainer.h"
#include "menus/Menu.h"
#include "menus/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/host/RecordingHost.h"
#include "platform/io/DataFolder.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/GameScenePaths.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

using testing_support::kCapture;
using testing_support::kDressUp;
using testing_support::kMain;
using testing_support::readFile;
using testing_support::runScenario;
using testing_support::scenarioPath;
using testing_support::TestEngine;
namespace fs = std::filesystem;

namespace {

// The real "GameScene", started, with a few items owned.
class EditorScene : public ::testing::Test {
 protected:
  // Stores a key for each item, made of the picture name, a space and the colour. The tests call
  // it before start(), so the scene loads with the items already owned.
  void own(std::initializer_list<const char*> keys) {
    for (const char* key : keys) game.store().setString(key, "");
  }
  void start() {
    game.load("GameScene");
    game.frames(1);
  }
  void run(const std::string& script) { game.run(script); }

  GameManager& editor() { return *GameManager::instance; }

  // Opens chooser `button` and steps its carousel to item `index` with taps on the right
  // half of the screen. In every carousel the first two items are free, the rest locked.
  static std::string openWith(const std::string& button, int index) {
    // The wait of 1.2 s outlasts the 1.1 s lock on the category buttons. Index 0 adds no tap and
    // stays on the item the carousel opens at; index 2 adds two. The chooser is left open, so the
    // caller decides how it is settled.
    std::string script = "press " + button + "\nwait 1.2\n";
    for (int i = 0; i < index; ++i) script += "tap 500 480\nwait 1.2\n";
    return script;
  }

  // GoogleTest builds a new fixture for each test, so no test sees the store or scene of another.
  TestEngine game;
};

TEST_F(EditorScene, AWalkThroughEveryChooserDressesTheGirlOnEveryStage) {
  // The list of owned items has one key per line; blank lines and lines starting with # are
  // skipped. It has to be in the store before the scene starts.
  std::istringstream owned(readFile(scenarioPath("editor", "owned.txt")));
  for (std::string line; std::getline(owned, line);)
    if (!line.empty() && line[0] != '#') game.store().setString(line, "");
  start();
  runScenario(game, "editor", "dress_every_category.txt");
  for (const char* shot : {"main_dressed.png", "dressup_dressed.png", "capture_dressed.png"})
    EXPECT_TRUE(fs::exists(game.outFolder() / shot)) << shot;
}

TEST_F(EditorScene, EachPressLocksTheCategoryButtonsForOnePointOneSeconds) {
  start();
  auto& hair = *game.node("MainCustomGirl/HairButton").getComponent<platform::Button>();
  auto& next = *game.node("MainCustomGirl/NextButton").getComponent<platform::Button>();
  run("press MainCustomGirl/SkinToneButton");
  EXPECT_FALSE(hair.interactable());
  EXPECT_TRUE(next.interactable()) << "navigation buttons are not in the lock";
  // A script cannot press a locked button: the press throws instead of being ignored, which is why
  // scripts that press two category buttons wait in between.
  EXPECT_THROW(run("press MainCustomGirl/HairButton"), platform::ScriptError);
  game.frames(65);
  EXPECT_FALSE(hair.interactable()) << "65 frames are 1.083 s";
  // At 60 frames a second the 66th frame completes 1.1 s, and the lock ends on it.
  game.frames(1);
  EXPECT_TRUE(hair.interactable());
}

TEST_F(EditorScene, OpeningSkinToneOrMakeUpHidesLoadAndResetAndNeverShowsCancel) {
  start();
  // The second chooser is opened while the first is still open, so this covers switching as well
  // as opening.
  run("press MainCustomGirl/MakeUpButton\nwait 1.2\npress MainCustomGirl/SkinToneButton");
  EXPECT_FALSE(game.active("MainCustomGirl/LoadButton"));
  EXPECT_FALSE(game.active("MainCustomGirl/ResetButton"));
  EXPECT_FALSE(game.active("MainCustomGirl/CancelScrollButton"));
  EXPECT_EQ(editor().openChooser(), Buttons::skintone);
  run("wait 1.2\npress MainCustomGirl/HairButton");
  EXPECT_FALSE(game.active("MainCustomGirl/CancelScrollButton")) << "switching never shows the cancel buttons";
}

TEST_F(EditorScene, LeavingSkinToneCopiesThePreviewButKeepsThePreviewShown) {
  start();
  // The tone is only tried on the preview until the hair chooser opens. That press settles the
  // skin tone and copies body and hands from the preview to the main stage.
  run("press MainCustomGirl/SkinToneButton\nwait 1.2\npress MainCustomGirl/SkinTonePanel/SkinTone05\nwait 1.2\n"
      "press MainCustomGirl/HairButton");
  EXPECT_EQ(game.sprite(kMain + "girlContainer"), "body05");
  EXPECT_EQ(game.sprite(kMain + "handsContainer"), "hands05");
  EXPECT_TRUE(game.active(kMain + "girlContainerPreview"));
}

TEST_F(EditorScene, SwitchingFromHairShowsTheHairAgainOnlyThroughTheNextChooser) {
  start();
  run("press MainCustomGirl/HairButton\nwait 1.2");
  EXPECT_FALSE(game.active(kMain + "hairContainer")) << "the carousel shows its own preview hair";
  EXPECT_TRUE(game.active("MainCustomGirl/CancelScrollButton"));
  // Opening make-up settles the hair chooser, which takes the cancel button away and brings the
  // real hair layer back.
  run("press MainCustomGirl/MakeUpButton");
  EXPECT_FALSE(game.active("MainCustomGirl/CancelScrollButton"));
  EXPECT_TRUE(game.active(kMain + "hairContainer")) << "the make-up chooser shows the hair";
}

TEST_F(EditorScene, SettlingTheHairBeforeItsDelayedHideKeepsTheHairShown) {
  start();
  // The next button is not locked: it settles the hair chooser right after it opened.
  run("press MainCustomGirl/HairButton\nframes 2\npress MainCustomGirl/NextButton\nwait 1.5");
  EXPECT_TRUE(game.active(kMain + "hairContainer"));
  EXPECT_EQ(game.sprite(kMain + "hairContainer"), "hair01");
  EXPECT_EQ(game.color(kMain + "hairContainer"), "FFFFFFFF") << "the free first hair was applied";
  EXPECT_TRUE(game.active("MainDressUp")) << "the dress-up screen opened once the owned hair was applied";
}

TEST_F(EditorScene, ADressExcludesTopAndBottomAndEitherOfThemTakesTheDressOff) {
  start();
  // The bottom is put on first so that the dress has something to take off. Each chooser is
  // confirmed by a second press of its own button.
  run("press MainCustomGirl/NextButton\nwait 1\n" + openWith("MainDressUp/BottomPartsButton", 1) +
      "press MainDressUp/BottomPartsButton\nwait 1.2\n" + openWith("MainDressUp/DressesButton", 0) +
      "press MainDressUp/DressesButton\nwait 1.2");
  EXPECT_EQ(game.sprite(kDressUp + "dressesContainerDressUp"), "dress01");
  EXPECT_EQ(game.sprite(kDressUp + "dressesContainerDressUp/Image"), "dress01_dots");
  EXPECT_EQ(game.sprite(kDressUp + "bottomPartsContainerDressUp"), "clear_texture");
  EXPECT_EQ(game.sprite(kDressUp + "bottomPartsContainerDressUp/Image"), "clear_texture");
  // Only the picture is swapped for the clear one, so the colour of the bottom worn before stays
  // on the layer.
  EXPECT_EQ(game.color(kDressUp + "bottomPartsContainerDressUp"), "FFB3C8FF") << "emptying keeps the tint";

  // The dress comes off when the top is confirmed. The bottom was emptied by the dress and is not
  // restored.
  run(openWith("MainDressUp/TShirtButton", 1) + "press MainDressUp/TShirtButton");
  EXPECT_EQ(game.sprite(kDressUp + "tshirtContainerDressUp"), "tshirt02");
  EXPECT_EQ(game.sprite(kDressUp + "dressesContainerDressUp"), "clear_texture");
  EXPECT_EQ(game.sprite(kDressUp + "bottomPartsContainerDressUp"), "clear_texture")
      << "a top leaves the bottom as it was";
}

TEST_F(EditorScene, SwitchingBetweenDressAndTopConfirmsNothingButTopToBottomConfirmsTheTop) {
  start();
  // The top's chooser is opened while the dress is still being chosen, with no second press on the
  // dress button. These two exclude each other, so the dress is dropped rather than applied.
  run("press MainCustomGirl/NextButton\nwait 1\n" + openWith("MainDressUp/DressesButton", 0) +
      openWith("MainDressUp/TShirtButton", 1));
  EXPECT_EQ(game.sprite(kDressUp + "dressesContainerDressUp"), "clear_texture") << "the dress was not confirmed";
  EXPECT_FALSE(game.active(kDressUp + "dressesContainerDressUp"));
  EXPECT_TRUE(game.active("MainDressUp/CancelScrollButtonDressUp")) << "switching dress-up choosers keeps cancel shown";

  // A top and a bottom can be worn together, so this switch does confirm the top. The bottom's own
  // layer is hidden while its chooser is open.
  run("press MainDressUp/BottomPartsButton");
  EXPECT_EQ(game.sprite(kDressUp + "tshirtContainerDressUp"), "tshirt02");
  EXPECT_TRUE(game.active(kDressUp + "tshirtContainerDressUp"));
  EXPECT_FALSE(game.active(kDressUp + "bottomPartsContainerDressUp"));
}

TEST_F(EditorScene, ALockedItemOpensThePurchaseDialogAndItsLayerComesBackUnchanged) {
  start();
  // Two steps lead to a locked item, so the confirming press opens the dialog. The glasses layer
  // is shown again with the clear picture it had before.
  run("press MainCustomGirl/NextButton\nwait 1\n" + openWith("MainDressUp/GlassesButton", 2) +
      "press MainDressUp/GlassesButton");
  EXPECT_TRUE(game.active(kDressUp + "glassesContainerDressUp"));
  EXPECT_EQ(game.sprite(kDressUp + "glassesContainerDressUp"), "clear_texture");
  EXPECT_TRUE(game.active("PurchaseDialog"));
  EXPECT_TRUE(game.isOpen("PurchaseDialog"));
}

TEST_F(EditorScene, CancellingAppliesOnlyAnOwnedItemAndNeverOffersAPurchase) {
  start();
  // One step leads to a free item, so cancelling still puts it on.
  run("press MainCustomGirl/NextButton\nwait 1\n" + openWith("MainDressUp/NecklaceButton", 1) +
      "press MainDressUp/CancelScrollButtonDressUp\nwait 1.2");
  EXPECT_EQ(game.sprite(kDressUp + "necklaceContainerDressUp"), "necklace02");
  EXPECT_FALSE(game.active("MainDressUp/CancelScrollButtonDressUp"));

  // Three steps lead to a locked item: cancelling drops it, and unlike a confirming press it opens
  // no dialog.
  run(openWith("MainDressUp/TShirtButton", 3) + "press MainDressUp/CancelScrollButtonDressUp");
  EXPECT_FALSE(game.active("PurchaseDialog"));
  EXPECT_EQ(game.sprite(kDressUp + "tshirtContainerDressUp"), "clear_texture");
  EXPECT_TRUE(game.active(kDressUp + "tshirtContainerDressUp")) << "no dress worn: top and bottom are shown";
  EXPECT_TRUE(game.active(kDressUp + "bottomPartsContainerDressUp"));
}

TEST_F(EditorScene, CancellingOnALockedItemOverAWornDressShowsOnlyTheDressOfTheThree) {
  start();
  // The dress one step in is free and gets worn; the belt two steps in is locked. Cancelling must
  // then bring layers back according to the worn dress, leaving the top and bottom hidden beneath
  // it.
  run("press MainCustomGirl/NextButton\nwait 1\n" + openWith("MainDressUp/DressesButton", 1) +
      "press MainDressUp/DressesButton\nwait 1.2\n" + openWith("MainDressUp/BeltsButton", 2) +
      "press MainDressUp/CancelScrollButtonDressUp");
  EXPECT_TRUE(game.active(kDressUp + "dressesContainerDressUp"));
  EXPECT_FALSE(game.active(kDressUp + "tshirtContainerDressUp"));
  EXPECT_FALSE(game.active(kDressUp + "bottomPartsContainerDressUp"));
  EXPECT_TRUE(game.active(kDressUp + "beltsContainerDressUp")) << "the chooser's own layer comes back";
  EXPECT_EQ(game.sprite(kDressUp + "beltsContainerDressUp"), "clear_texture") << "nothing was applied";
}

TEST_F(EditorScene, ConfirmingBeforeAnyCarouselHandedAnItemOverOffersNothingAndStillNavigates) {
  start();
  // No finger is that fast (and the cancel button covers the load button): both clicks come
  // from code, before the carousel's first frame.
  auto click = [&](const std::string& path) { game.node(path).getComponent<platform::Button>()->press(); };
  click("MainCustomGirl/HairButton");
  // A key joins picture and colour with a space, as in "Ui_face02 FFFFFFFF", so a record with
  // neither gives a lone space. The test depends on this state, hence the assertion.
  ASSERT_EQ(editor().pendingRecord().itemKey(), " ") << "no carousel has run a frame yet";
  click("MainCustomGirl/LoadButton");
  EXPECT_FALSE(game.active("PurchaseDialog"));
  EXPECT_EQ(game.sprite(kMain + "hairContainer"), "hair01");
  EXPECT_TRUE(game.active(kMain + "hairContainer"));
  // With nothing handed over there is no purchase to wait for, so the request is finished at once
  // and the load menu opens.
  EXPECT_EQ(editor().current(), Buttons::closed);
  EXPECT_TRUE(game.active("DressLoading"));
}

TEST_F(EditorScene, NextOnAnOwnedHairAppliesItCopiesItAndOpensTheBlackScreenOnce) {
  start();
  // Two steps end on hair02 in this carousel, while one step ends on necklace02 in the necklace's.
  // There is no wait after Next, so the checks below see the change of screen just as it begins.
  run(openWith("MainCustomGirl/HairButton", 2) + "press MainCustomGirl/NextButton");
  EXPECT_EQ(editor().current(), Buttons::closed);
  EXPECT_EQ(game.sprite(kDressUp + "hairContainerDressUp"), "hair02");
  EXPECT_EQ(game.color(kDressUp + "hairContainerDressUp"), "FFFFFFFF") << "hair carries its own colour";
  EXPECT_TRUE(game.active("BlackScreen"));
  // One second is enough for the black screen to come and go with the dress-up screen behind it.
  run("wait 1");
  EXPECT_TRUE(game.active("MainDressUp"));
  EXPECT_FALSE(game.active("BlackScreen"));
}

TEST_F(EditorScene, NextOnALockedHairCopiesTheOldHairAndWaitsForThePurchaseDialog) {
  start();
  run(openWith("MainCustomGirl/HairButton", 3) + "press MainCustomGirl/NextButton");
  // The request to go on stays pending while the dialog is open; with an owned hair it is already
  // closed at this point. The locked hair was not applied, so the copy on the dress-up stage is
  // still hair01.
  EXPECT_EQ(editor().current(), Buttons::nextmain);
  EXPECT_EQ(game.sprite(kDressUp + "hairContainerDressUp"), "hair01");
  EXPECT_TRUE(game.isOpen("PurchaseDialog"));
  EXPECT_FALSE(game.active("BlackScreen"));
  EXPECT_TRUE(game.active("MainCustomGirl"));
}

TEST_F(EditorScene, NextWithSkinToneOpenCopiesThePreviewedToneAndLeavesAtOnce) {
  start();
  // Next follows the tone without a wait, as it is not among the locked buttons. The tone passes
  // from the preview to the main stage and from there to dress-up, so both must show body06.
  run("press MainCustomGirl/SkinToneButton\nwait 1.2\npress MainCustomGirl/SkinTonePanel/SkinTone06\npress "
      "MainCustomGirl/NextButton");
  EXPECT_EQ(game.sprite(kMain + "girlContainer"), "body06");
  EXPECT_EQ(game.sprite(kDressUp + "girlContainerDressUp"), "body06");
  EXPECT_EQ(game.sprite(kDressUp + "handsContainerDressUp"), "hands06");
  EXPECT_TRUE(game.active("BlackScreen"));
  EXPECT_EQ(editor().openChooser(), Buttons::closed);
}

TEST_F(EditorScene, LoadWithNoChooserOpenShowsTheLoadMenuAndItsBackButtonReturns) {
  start();
  run("press MainCustomGirl/LoadButton\nwait 1");
  EXPECT_TRUE(game.active("DressLoading"));
  EXPECT_TRUE(game.active("MainCustomGirl")) << "the main screen is closed but left shown";
  run("press DressLoading/BackButton\nwait 1");
  EXPECT_FALSE(game.active("DressLoading"));
  // Being visible proves little here, since the main screen stayed shown under the load menu. The
  // current menu tells that it is really back in charge.
  EXPECT_EQ(MenuManager::instance->CurrentMenu, game.node("MainCustomGirl").getComponent<Menu>());
}

TEST_F(EditorScene, BackFromDressUpReturnsToTheMainScreen) {
  start();
  run("press MainCustomGirl/NextButton\nwait 1\npress MainDressUp/BackButton\nwait 1");
  EXPECT_TRUE(game.active("MainCustomGirl"));
  EXPECT_FALSE(game.active("MainDressUp"));
}

TEST_F(EditorScene, TryingMakeUpShowsItOnThePreviewAndAppliesOnlyWhatIsOwned) {
  // Look 02 is owned and look 03 is not, so one session covers both outcomes.
  own({"Ui_face02 FFFFFFFF"});
  start();
  run("press MainCustomGirl/MakeUpButton\nwait 1.2\npress MainCustomGirl/MakeUpPanel/makeUpContent/MakeUp03");
  EXPECT_EQ(game.sprite(kMain + "makeUpContainerPreview"), "Ui_face03");
  EXPECT_EQ(game.sprite(kMain + "makeUpContainerPreview/Image"), "clear_texture") << "a look without a second picture";
  EXPECT_TRUE(editor().askToBuy);
  EXPECT_TRUE(game.isOpen("PurchaseDialog"));
  EXPECT_FALSE(game.active(kMain + "makeUpContainer")) << "the main make-up stays hidden until one is applied";

  // The waits let the dialog finish opening before it is closed, and finish closing before the
  // next look is tried.
  run("wait 1.2\npress PurchaseDialog/CloseButton\nwait 1.2\npress MainCustomGirl/MakeUpPanel/makeUpContent/MakeUp02");
  EXPECT_FALSE(editor().askToBuy);
  EXPECT_TRUE(game.active(kMain + "makeUpContainer"));
  EXPECT_EQ(game.sprite(kMain + "makeUpContainer"), "Ui_face02");
  EXPECT_EQ(game.sprite(kMain + "makeUpContainer/Image"), "makeup02_freckles");
}

TEST_F(EditorScene, OpeningMakeUpHidesTheLockSignsOfOwnedLooksOnly) {
  // Only look 07 is added to the store; look 03 stays unowned as the counterexample.
  own({"Ui_face07 FFFFFFFF"});
  start();
  run("press MainCustomGirl/MakeUpButton");
  const std::string content = "MainCustomGirl/MakeUpPanel/makeUpContent/";
  EXPECT_FALSE(game.active(content + "MakeUp01/Image/Lock")) << "the first two looks are free from the first start";
  EXPECT_FALSE(game.active(content + "MakeUp02/Image/Lock"));
  EXPECT_FALSE(game.active(content + "MakeUp07/Image/Lock"));
  EXPECT_TRUE(game.active(content + "MakeUp03/Image/Lock"));
  EXPECT_TRUE(game.active(content + "BgHolder")) << "BgHolder is not a make-up choice and is left alone";
}

TEST_F(EditorScene, TheBackKeyTogglesTheExitDialogUnlessInputIsBlocked) {
  start();
  run("key back");
  EXPECT_TRUE(game.active("ExitDialog"));
  EXPECT_TRUE(game.isOpen("ExitDialog"));
  run("wait 0.5\nkey back");  // open: back is its no
  // A dialog stops being open as soon as it is dismissed, but its node stays active until the
  // closing has run, so the node is checked only after a further 1.1 s.
  EXPECT_FALSE(game.isOpen("ExitDialog"));
  run("wait 1.1");
  EXPECT_FALSE(game.active("ExitDialog"));

  Input::TurnOffUserInteraction();
  run("key back");
  // Input is switched through static calls, not through this fixture's engine, so the block is
  // lifted as soon as the key has been sent.
  Input::TurnOnUserInteraction();
  EXPECT_FALSE(game.active("ExitDialog"));
}

TEST_F(EditorScene, ExitAppClearsTheWaitingLastDesignAndAsksTheServiceToExit) {
  // Used in place of start(), because the exit request is checked among the calls the host
  // records.
  game.loadWithBridge("GameScene");
  game.frames(1);
  game.store().setInt("LastDesign", 1);  // set after the start, which would offer the last design
  run("key back\nwait 1.2\npress ExitDialog/YesButton");
  // The default of -1 tells a flag that was set to 0 from one that is absent.
  EXPECT_EQ(game.store().getInt("LastDesign", -1), 0);
  // Calling back() on an empty list is undefined, so the test stops here if nothing was recorded.
  ASSERT_FALSE(game.host().calls().empty());
  EXPECT_EQ(game.host().calls().back(), (platform::HostCall{"startAction", {"AppExit"}}));
}

TEST_F(EditorScene, ShoesTakeTheirBackPartAndNextCopiesEveryLayerWithTintsAndSecondPictures) {
  start();
  run("press MainCustomGirl/NextButton\nwait 1\n" + openWith("MainDressUp/ShoesButton", 1) +
      "press MainDressUp/ShoesButton\nwait 1.2");
  EXPECT_EQ(game.sprite(kDressUp + "shoesContainerBackDressUp"), "shoesb02");
  auto& back = game.image(kDressUp + "shoesContainerBackDressUp");
  // A tint set by hand cannot be mistaken for a default colour, so finding it on the capture stage
  // proves that it was copied.
  back.setColor(*platform::parseColorString("8FC8F0FF"));
  run("press MainDressUp/NextButton\nwait 1");
  EXPECT_TRUE(game.active("DressCapture"));
  EXPECT_EQ(game.sprite(kCapture + "shoesContainerCapture"), "shoesf02");
  EXPECT_EQ(game.sprite(kCapture + "shoesContainerCapture/Image"), "shoesf02_bow");
  EXPECT_EQ(game.sprite(kCapture + "shoesContainerBackCapture"), "shoesb02");
  EXPECT_EQ(game.color(kCapture + "shoesContainerBackCapture"), "8FC8F0FF") << "back layers copy their tint";
  EXPECT_EQ(game.sprite(kCapture + "makeUpContainerCapture"), "Ui_face01");
}

TEST_F(EditorScene, ResetsAndClearsTouchOnlyTheirOwnStages) {
  start();
  // The capture stage's clear picture is swapped for the coin. A layer emptied with that picture
  // can then be told from one emptied with the ordinary clear_texture.
  game.image(ObjectContainer::instance->clearCapture->path()).setSprite(platform::SpriteLibrary::global().get("coin"));
  run(openWith("MainCustomGirl/HairButton", 2) + "press MainCustomGirl/HairButton\nwait 1.2\n" +
      "press MainCustomGirl/NextButton\nwait 1\n" + openWith("MainDressUp/BeltsButton", 1) +
      "press MainDressUp/BeltsButton\nwait 1.2\npress MainDressUp/NextButton\nwait 1");
  // Besides emptying the capture stage, this call puts the main stage back to hair01. The dress-up
  // stage keeps its belt.
  run("call Managers GameManager.ClearCapture");
  EXPECT_EQ(game.sprite(kCapture + "beltsContainerCapture"), "coin") << "the capture stage's own clear picture";
  EXPECT_EQ(game.sprite(kCapture + "hairAccessories3FrontContainerCapture"), "clear_texture");
  EXPECT_EQ(game.sprite(kCapture + "hairAccessories3FrontContainerCapture/Image"), "clear_texture");
  EXPECT_EQ(game.sprite(kMain + "hairContainer"), "hair01");
  EXPECT_EQ(game.color(kMain + "hairContainer"), "FFFFFFFF") << "resetMain whitens the hair";
  EXPECT_EQ(game.sprite(kDressUp + "beltsContainerDressUp"), "belt02") << "the dress-up stage is untouched";

  run("call Managers GameManager.resetDressUp");
  EXPECT_EQ(game.sprite(kDressUp + "beltsContainerDressUp"), "clear_texture");
  // The main stage has already gone back to hair01, so hair02 here shows that dress-up holds its
  // own copy and that its reset leaves hair alone.
  EXPECT_EQ(game.sprite(kDressUp + "hairContainerDressUp"), "hair02") << "body, make-up and hair stay";
}

TEST_F(EditorScene, ClearDressUpEmptiesTheMainMakeUpsSecondPictureNotTheDressUpOne) {
  own({"Ui_face05 FFFFFFFF"});
  start();
  // The second press on the make-up button settles the chooser, and Next then copies the look with
  // both its pictures to the dress-up stage before the clearing call.
  run("press MainCustomGirl/MakeUpButton\nwait 1.2\npress MainCustomGirl/MakeUpPanel/makeUpContent/MakeUp05\nwait 1.2\n"
      "press MainCustomGirl/MakeUpButton\npress MainCustomGirl/NextButton\nwait 1\ncall Managers "
      "GameManager.ClearDressUp");
  // The two stages end up as opposites: main keeps the face and loses the second picture, while
  // dress-up loses the face and keeps its second picture.
  EXPECT_EQ(game.sprite(kMain + "makeUpContainer/Image"), "clear_texture");
  EXPECT_EQ(game.sprite(kMain + "makeUpContainer"), "Ui_face05");
  EXPECT_EQ(game.sprite(kDressUp + "makeUpContainerDressUp"), "clear_texture");
  EXPECT_EQ(game.sprite(kDressUp + "makeUpContainerDressUp/Image"), "makeup05_liner");
}

TEST_F(EditorScene, ClearCaptureDeletesTheCapturedPicture) {
  start();
  // The content is no real picture, as only the file's existence counts. The second ClearCapture
  // below runs with the file already gone and must cope with that.
  game.engine().files().writeAll("temp.png", std::string_view("png"));
  run("call Managers GameManager.ClearCapture\nexpect nofile temp.png\ncall Managers GameManager.ClearCapture");
}

TEST_F(EditorScene, ToggleCaptureNeedsTwoPressesWhenTheFlagIsSetAndTheFrameHidden) {
  start();
  const std::string frame = "DressCapture/CaptureArea/CaptureFrame";
  // Puts the frame and its flag at odds: the node is hidden while the flag says true.
  game.node(frame).setActive(false);
  run("call Managers GameManager.FrameOn true");
  // Opens the capture screen directly, without walking through the other screens, so that its
  // button can be pressed.
  MenuManager::instance->ShowMenu(game.node("DressCapture").getComponent<Menu>());
  // A press flips the flag and shows the frame to match, whatever the frame showed before. From
  // true, the three presses give false, true and false, so the first changes nothing that can be
  // seen.
  run("press DressCapture/FrameButton");
  EXPECT_FALSE(game.active(frame));
  run("press DressCapture/FrameButton");
  EXPECT_TRUE(game.active(frame));
  run("press DressCapture/FrameButton");
  EXPECT_FALSE(game.active(frame));
}

}  // namespace
