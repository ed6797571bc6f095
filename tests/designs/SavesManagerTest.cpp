#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "designs/Girl.h"
#include "platform/anim/Animator.h"
#include "platform/image/Png.h"
#include "platform/io/DataFolder.h"
#include "platform/io/TempFolder.h"
#include "platform/log/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Image.h"
#include "support/GameScenePaths.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

using testing_support::kCapture;
using testing_support::kDressUp;
using testing_support::kMain;
using testing_support::runGameProgram;
using testing_support::TestEngine;
namespace fs = std::filesystem;

namespace {

// The real "GameScene": save slots filled from the capture screen, listed by the load menu.
class SaveSlots : public ::testing::Test {
 protected:
  void start() {
    game.load("GameScene");
    game.frames(1);
  }
  void run(const std::string& script) { game.run(script); }
  bool exists(const std::string& name) { return game.engine().files().exists(name); }
  int slotKey(int n) { return game.store().getInt("Save" + std::to_string(n), 0); }
  void useSlots(std::initializer_list<int> slots) {
    for (int n : slots) game.store().setInt("Save" + std::to_string(n), 1);
  }
  platform::Picture picture(const std::string& name) {
    return platform::decodePng(game.engine().files().readAll(name));
  }

  // From the main screen to the capture screen, a photo taken, its panel open.
  static constexpr const char* kToCaptureAndPhoto =
      "wait 1.5\npress MainCustomGirl/NextButton\nwait 1.5\npress MainDressUp/NextButton\nwait 1.5\n"
      "press DressCapture/CameraButton\nwait 1.2\n";
  // The photo panel's save; the notice closes 2.5 s after it opens and is gone 1 s later.
  static constexpr const char* kSave = "press PhotoPanel/SaveButton\nwait 3.6\n";

  TestEngine game;
};

TEST_F(SaveSlots, ASaveTakesTheLowestFreeSlotWithAThirdSizedThumbnail) {
  useSlots({1, 3});
  start();
  run(kToCaptureAndPhoto);
  ASSERT_TRUE(game.isOpen("PhotoPanel"));
  run("press PhotoPanel/SaveButton");
  EXPECT_TRUE(game.isOpen("SavedNotice"));
  EXPECT_EQ(slotKey(2), 1);
  EXPECT_TRUE(exists("Save2.xml"));
  const platform::Picture photo = picture("temp.png");
  const platform::Picture thumbnail = picture("Save2.png");
  EXPECT_EQ(photo.width, 378);   // 540 x 0.7
  EXPECT_EQ(photo.height, 748);  // 960 x 0.78
  EXPECT_EQ(thumbnail.width, photo.width / 3);
  EXPECT_EQ(thumbnail.height, photo.height / 3);
  EXPECT_FALSE(exists("Save4.xml"));
}

TEST_F(SaveSlots, TheNoticeClosesTwoAndAHalfSecondsAfterItOpens) {
  start();
  run(kToCaptureAndPhoto);
  run("press PhotoPanel/SaveButton\nwait 2.4");
  EXPECT_TRUE(game.isOpen("SavedNotice"));
  run("wait 0.2");
  EXPECT_FALSE(game.isOpen("SavedNotice"));
  run("wait 1");
  EXPECT_FALSE(game.active("SavedNotice"));
}

TEST_F(SaveSlots, WithAllFiveUsedNothingIsWrittenUntilASlotIsDeleted) {
  useSlots({1, 2, 3, 4, 5});
  start();
  run(kToCaptureAndPhoto);
  run("press PhotoPanel/SaveButton");
  EXPECT_TRUE(game.isOpen("NoRoomNotice"));
  EXPECT_FALSE(game.isOpen("SavedNotice"));
  for (int n = 1; n <= 5; ++n) EXPECT_FALSE(exists("Save" + std::to_string(n) + ".xml")) << n;

  // The load menu lists all five; deleting the fourth frees it for the next save.
  run("wait 1\npress NoRoomNotice/NoButton\nwait 1.2\npress PhotoPanel/CloseButton\nwait 1.2\n"
      "press DressCapture/BackButton\nwait 1\n"
      "press MainDressUp/BackButton\nwait 1\npress MainCustomGirl/LoadButton\nwait 1.5");
  for (int n = 1; n <= 5; ++n)
    EXPECT_TRUE(game.active("DressLoading/Slot" + std::to_string(n) + "/LoadSave" + std::to_string(n)));
  run("press DressLoading/Slot4/DelSave4\nwait 1\npress DeleteQuestion/YesButton");
  EXPECT_EQ(slotKey(4), 0);
  EXPECT_FALSE(game.active("DressLoading/Slot4/LoadSave4"));
  EXPECT_FALSE(game.active("DressLoading/Slot4/DelSave4"));
  run("press DressLoading/BackButton\nwait 1");
  run(kToCaptureAndPhoto);
  run(kSave);
  EXPECT_EQ(slotKey(4), 1);
  EXPECT_TRUE(exists("Save4.xml"));
  EXPECT_TRUE(exists("Save4.png"));
}

// Slots 1 and 3 to 5 cannot be written (a folder stands where the record goes): the first
// save passes over slot 1 into slot 2; once slot 2 is used too, the save says it failed.
TEST_F(SaveSlots, ASlotThatCannotBeWrittenIsPassedOverAndNoWritableSlotSaysTheSaveFailed) {
  const fs::path data = game.engine().files().path();
  fs::create_directory(data / "Save1.xml");
  start();
  run(kToCaptureAndPhoto);
  run("press PhotoPanel/SaveButton");
  EXPECT_TRUE(game.isOpen("SavedNotice"));
  EXPECT_EQ(slotKey(1), 0);
  EXPECT_EQ(slotKey(2), 1);
  EXPECT_TRUE(exists("Save2.xml"));
  EXPECT_TRUE(exists("Save2.png"));
  run("expect log \"SaveGirl: slot 1 cannot be written\"");

  for (int n = 3; n <= 5; ++n) fs::create_directory(data / ("Save" + std::to_string(n) + ".xml"));
  run("wait 3.6\npress PhotoPanel/SaveButton");
  EXPECT_TRUE(game.isOpen("NotSavedNotice"));
  EXPECT_FALSE(game.isOpen("SavedNotice"));
  EXPECT_FALSE(game.isOpen("NoRoomNotice"));
  for (int n : {1, 3, 4, 5}) EXPECT_EQ(slotKey(n), 0) << n;
  run("expect text NotSavedNotice/Text \"The design could not be saved\"\nwait 3.6");
  EXPECT_FALSE(game.active("NotSavedNotice"));
  EXPECT_TRUE(game.isOpen("PhotoPanel"));  // the photo is still there to save or share
}

// A slot whose record is cut off: its card says so over the load menu, which stays, and the
// look on the stages is untouched.
TEST_F(SaveSlots, ASlotThatCannotBeReadSaysSoAndLeavesTheLookAsItWas) {
  useSlots({1});
  game.engine().files().writeAll("Save1.xml", std::string_view("<xml><xml>hands01</xml><xml>body01</xml>"));
  start();
  run("wait 1.5\npress MainCustomGirl/NextButton\nwait 1.5\npress MainDressUp/DressesButton\nwait 1.2\n"
      "tap 500 480\nwait 1.2\npress MainDressUp/DressesButton\nwait 1.2\npress MainDressUp/BackButton\nwait 1.5\n"
      "press MainCustomGirl/LoadButton\nwait 1.5");
  ASSERT_TRUE(game.active("DressLoading/Slot1/LoadSave1"));
  run("tap 160 265\nwait 1");  // the first slot's card
  EXPECT_TRUE(game.isOpen("NotOpenedNotice"));
  EXPECT_TRUE(game.active("DressLoading"));
  EXPECT_FALSE(game.active("MainDressUp"));
  EXPECT_EQ(game.sprite(kDressUp + "dressesContainerDressUp"), "dress01");
  EXPECT_EQ(game.sprite(kDressUp + "girlContainerDressUp"), "body01");
  EXPECT_TRUE(game.logged("LoadGirl: \"Save1.xml\" cannot be opened: "));
  run("wait 3.6\npress DressLoading/BackButton\nwait 1");
  EXPECT_TRUE(game.active("MainCustomGirl"));
}

// The delete control asks first: its no and the back key keep the design, its yes deletes it.
TEST_F(SaveSlots, DeletingAsksFirstAndNoOrTheBackKeyKeepTheDesign) {
  useSlots({1});
  game.engine().files().writeAll("Save1.xml",
                                 testing_support::readFile(testing_support::fixturePath("designs/dressed.xml")));
  start();
  run("wait 1.5\npress MainCustomGirl/LoadButton\nwait 1.5\npress DressLoading/Slot1/DelSave1\nwait 1");
  EXPECT_TRUE(game.isOpen("DeleteQuestion"));
  EXPECT_EQ(game.text("DeleteQuestion/Text"), "Delete this design?");
  run("key back\nwait 1.2");
  EXPECT_FALSE(game.active("DeleteQuestion"));
  EXPECT_FALSE(game.active("ExitDialog")) << "the back key that answers no opens nothing else";
  EXPECT_TRUE(game.active("DressLoading"));
  run("press DressLoading/Slot1/DelSave1\nwait 1\npress DeleteQuestion/NoButton\nwait 1.2");
  EXPECT_FALSE(game.active("DeleteQuestion"));
  EXPECT_EQ(slotKey(1), 1);
  EXPECT_TRUE(exists("Save1.xml"));
  EXPECT_TRUE(game.active("DressLoading/Slot1/LoadSave1"));

  run("press DressLoading/Slot1/DelSave1\nwait 1\npress DeleteQuestion/YesButton\nwait 1.2");
  EXPECT_FALSE(game.active("DeleteQuestion"));
  EXPECT_EQ(slotKey(1), 0);
  EXPECT_FALSE(exists("Save1.xml"));
  EXPECT_FALSE(game.active("DressLoading/Slot1/LoadSave1"));
  EXPECT_FALSE(game.active("DressLoading/Slot1/DelSave1"));
}

// The delete and load controls lie inside the frame drawn on their card (40 of its 440 x 360
// units from each side).
TEST_F(SaveSlots, EachSlotsControlsLieInsideTheFrameOfItsCard) {
  useSlots({1, 2, 3, 4, 5});
  start();
  run("wait 1.5\npress MainCustomGirl/LoadButton\nwait 1.5");
  for (int n = 1; n <= 5; ++n) {
    const std::string slot = "DressLoading/Slot" + std::to_string(n);
    const platform::Rect card = game.node(slot).worldRect();
    const float dx = card.width * 40 / 440, dy = card.height * 40 / 360;
    for (const std::string& control : {"/DelSave" + std::to_string(n), "/LoadSave" + std::to_string(n) + "/Icon"}) {
      const platform::Rect r = game.node(slot + control).worldRect();
      EXPECT_GE(r.x, card.x + dx) << slot + control;
      EXPECT_LE(r.x + r.width, card.x + card.width - dx) << slot + control;
      EXPECT_GE(r.y, card.y + dy) << slot + control;
      EXPECT_LE(r.y + r.height, card.y + card.height - dy) << slot + control;
    }
  }
}

// All five used: the no-room notice waits for a choice. Replacing lists the slots with their
// pictures and the chosen card takes the photo's design; deleting one instead leads back to
// the photo, which then saves into the freed slot.
TEST_F(SaveSlots, WithAllFiveUsedThePhotoReplacesAChosenSlotOrWaitsWhileOneIsDeleted) {
  useSlots({1, 2, 3, 4, 5});
  const std::string dressed = testing_support::readFile(testing_support::fixturePath("designs/dressed.xml"));
  for (int n = 1; n <= 5; ++n) game.engine().files().writeAll("Save" + std::to_string(n) + ".xml", dressed);
  start();
  run(kToCaptureAndPhoto);
  run("press PhotoPanel/SaveButton\nwait 3");
  EXPECT_TRUE(game.isOpen("NoRoomNotice")) << "it waits for a choice";
  run("press NoRoomNotice/ReplaceButton\nwait 1.5");
  EXPECT_TRUE(game.active("DressLoading"));
  EXPECT_TRUE(game.active("DressLoading/ReplaceTitle"));
  EXPECT_FALSE(game.active("DressLoading/Title"));
  EXPECT_EQ(game.text("DressLoading/ReplaceTitle"), "Choose a design to replace");
  run("tap 160 265\nwait 1");  // the first slot's card
  EXPECT_TRUE(game.isOpen("SavedNotice"));
  EXPECT_TRUE(game.active("DressCapture"));
  EXPECT_FALSE(game.active("DressLoading"));
  EXPECT_TRUE(exists("Save1.png"));
  GirlClass::Girl replaced, kept;
  EXPECT_EQ(replaced.Load("Save1.xml").girl[0], "body01");
  EXPECT_EQ(kept.Load("Save2.xml").girl[0], "body03");

  run("wait 3.6\npress DressCapture/CameraButton\nwait 1.2\npress PhotoPanel/SaveButton\nwait 1\n"
      "press NoRoomNotice/MakeRoomButton\nwait 1.5");
  EXPECT_TRUE(game.active("DressLoading/Title"));
  EXPECT_FALSE(game.active("DressLoading/ReplaceTitle"));
  run("press DressLoading/Slot4/DelSave4\nwait 1\npress DeleteQuestion/YesButton\nwait 1.2\n"
      "press DressLoading/BackButton\nwait 1.2");
  EXPECT_TRUE(game.active("DressCapture"));
  EXPECT_TRUE(game.isOpen("PhotoPanel")) << "the photo waits to be saved";
  run("press PhotoPanel/SaveButton");
  EXPECT_TRUE(game.isOpen("SavedNotice"));
  EXPECT_EQ(slotKey(4), 1);
  EXPECT_EQ(replaced.Load("Save4.xml").girl[0], "body01");
}

TEST_F(SaveSlots, DeletingRemovesTheFilesAndThumbnailAndOnlyExactSlotKeysCount) {
  start();
  run(kToCaptureAndPhoto);
  run(kSave);
  ASSERT_TRUE(exists("Save1.png"));
  for (const char* bad : {"save1", "Save6", "Save0", "", "../Save1"}) {
    run(std::string("call Managers SavesManager.deleteSave \"") + bad + "\"");
    EXPECT_EQ(slotKey(1), 1) << bad;
  }
  EXPECT_TRUE(exists("Save1.xml"));
  run("call Managers SavesManager.checkForSaved");
  EXPECT_FALSE(game.image("DressLoading/Slot1/ImgSave1").spriteName().empty());
  run("call Managers SavesManager.deleteSave Save1");
  EXPECT_EQ(slotKey(1), 0);
  EXPECT_FALSE(exists("Save1.xml"));
  EXPECT_FALSE(exists("Save1.png"));
  EXPECT_TRUE(game.image("DressLoading/Slot1/ImgSave1").spriteName().empty());
}

TEST_F(SaveSlots, ABadThumbnailShowsNoPictureAndTheOtherSlotsStillList) {
  useSlots({1, 2});
  game.engine().files().writeAll("Save1.png", std::string_view("not a png"));
  start();
  run(kToCaptureAndPhoto);
  run("press PhotoPanel/SaveButton");  // slot 3, with a thumbnail
  run("call Managers SavesManager.checkForSaved");
  EXPECT_TRUE(game.image("DressLoading/Slot1/ImgSave1").spriteName().empty());
  EXPECT_TRUE(game.active("DressLoading/Slot1/LoadSave1"));
  EXPECT_TRUE(game.active("DressLoading/Slot2/LoadSave2"));  // no thumbnail file at all
  EXPECT_EQ(game.image("DressLoading/Slot3/ImgSave3").spriteName(), "Save3.png");
  run("expect log \"no thumbnail for slot 1: Save1.png\"");
}

// Pausing records the look on the stages; in the main phase the main stage is carried
// through dress-up onto the capture stage first, in the dress-up phase only dress-up.
TEST_F(SaveSlots, PausingWritesTheLastDesignFromThePhaseOnScreen) {
  start();
  game.image(kMain + "hairContainer").setSprite(game.image(kMain + "girlContainer").sprite());
  run("pause\nresume");
  EXPECT_EQ(game.store().getInt("LastDesign", 0), 1);
  EXPECT_EQ(game.sprite(kCapture + "hairContainerCapture"), "body01");  // main -> dress-up -> capture
  run("expect log pauzirano\nexpect log \"ne pauzirano\"");

  run("wait 1\npress MainCustomGirl/NextButton\nwait 1.5");
  game.image(kMain + "hairContainer").setSprite(game.image(kMain + "handsContainer").sprite());
  game.image(kDressUp + "dressesContainerDressUp").setSprite(game.image(kMain + "handsContainer").sprite());
  run("pause\nresume");
  EXPECT_EQ(game.sprite(kCapture + "hairContainerCapture"), "body01");  // the main stage stays behind
  EXPECT_EQ(game.sprite(kCapture + "dressesContainerCapture"), "hands01");

  run("press MainDressUp/NextButton\nwait 1.5");
  game.image(kDressUp + "dressesContainerDressUp").setSprite(game.image(kMain + "girlContainer").sprite());
  run("pause\nresume");
  EXPECT_EQ(game.sprite(kCapture + "dressesContainerCapture"), "hands01");  // recorded unchanged

  GirlClass::Girl record;
  record.Load("lastDesign.xml");
  EXPECT_EQ(record.dresses[0], "hands01");
  EXPECT_EQ(record.hair[0], "body01");
}

TEST_F(SaveSlots, ThePromptsContinueControlRestoresTheLastDesignOnTheDressUpScreen) {
  start();
  run("wait 1\npress MainCustomGirl/NextButton\nwait 1.5");
  const std::string dress = "MainDressUp/Dresses/Viewport/Content/Item00";
  game.image(kDressUp + "dressesContainerDressUp").setSprite(game.image(dress).sprite());
  game.image(kDressUp + "dressesContainerDressUp/Image").setSprite(game.image(dress + "/Image").sprite());
  run("pause");  // the app goes to the background: the look is written, to be offered next time
  game.load("GameScene");
  game.frames(1);
  run("wait 1.2");
  EXPECT_TRUE(game.isOpen("ContinuePrompt"));
  EXPECT_EQ(game.store().getInt("LastDesign", 1), 0);
  run("tap 55 48\nwait 0.5");  // the load button, under the prompt, which owns the taps
  EXPECT_FALSE(game.active("DressLoading"));
  run("tap 195 645\nwait 1.5");  // the prompt's continue control
  EXPECT_TRUE(game.active("MainDressUp"));
  EXPECT_FALSE(game.isOpen("ContinuePrompt"));
  EXPECT_EQ(game.sprite(kDressUp + "girlContainerDressUp"), "body01");
  EXPECT_EQ(game.sprite(kDressUp + "dressesContainerDressUp"), game.sprite(dress));
  EXPECT_EQ(game.sprite(kDressUp + "dressesContainerDressUp/Image"), game.sprite(dress + "/Image"));
}

// Each run of the game ends with a pause, which writes the last design; the next start
// offers it once and clears the flag until the next pause.
TEST(LastDesign, ThePromptIsOfferedOncePerWrittenLastDesignAcrossRestarts) {
  const testing_support::TempFolder root;
  testing_support::skipDailyReward(root / "data");
  EXPECT_EQ(runGameProgram("designs", "first_run_dresses.txt", root / "data", root / "out"), 0);
  EXPECT_EQ(runGameProgram("designs", "second_run_continues.txt", root / "data", root / "out"), 0);
}

}  // namespace
