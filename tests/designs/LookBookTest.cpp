#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "designs/LookBook.h"
#include "designs/LookBookFiles.h"
#include "platform/Engine.h"
#include "platform/image/Png.h"
#include "platform/io/DataFolder.h"
#include "platform/store/MemoryStore.h"
#include "platform/time/DateTime.h"
#include "support/KilledGame.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;
namespace fs = std::filesystem;

namespace {

// To the capture screen and one photo, its panel closed again.
constexpr const char* kFirstPhoto =
    "wait 1\npress MainCustomGirl/NextButton\nwait 1.5\npress MainDressUp/DiceButton\nwait 0.5\n"
    "press MainDressUp/NextButton\nwait 1.5\npress DressCapture/CameraButton\nwait 1.5\n"
    "press PhotoPanel/CloseButton\nwait 1.5";

LookBook& book(TestEngine& game) { return *game.node("LookBook").getComponent<LookBook>(); }

void startGame(TestEngine& game) {
  game.store().setInt("Motion", 0);
  game.load("GameScene");
  game.frames(1);
}

TEST(LookBook, TwoHundredAndTenPhotosKeepTheNewestTwoHundredAfterTheQuestion) {
  TestEngine game;
  startGame(game);
  game.run(kFirstPhoto);
  ASSERT_EQ(book(game).entries().size(), 1u);
  for (int photo = 2; photo <= 200; ++photo) game.run("call LookBook LookBook.keepPhoto\nframes 1");
  ASSERT_EQ(book(game).entries().size(), 200u);
  EXPECT_FALSE(game.active("LookBookFull"));
  for (int photo = 201; photo <= 210; ++photo) {
    game.run("call LookBook LookBook.keepPhoto\nwait 1");
    ASSERT_TRUE(game.isOpen("LookBookFull")) << "photo " << photo << ": a full book asks first";
    game.run("press LookBookFull/YesButton\nwait 1.2");
  }
  const auto& entries = book(game).entries();
  ASSERT_EQ(entries.size(), lookbook::kCapacity);
  EXPECT_EQ(entries.front().number, 11) << "the ten oldest went";
  EXPECT_EQ(entries.back().number, 210);
  EXPECT_EQ(lookbook::entries(game.engine().files()).size(), lookbook::kCapacity) << "as the files say";
  EXPECT_FALSE(game.engine().files().exists(lookbook::Entry{10, entries.front().taken}.photo()));

  // Its no, and its back key, keep the book as it is.
  for (const char* answer : {"press LookBookFull/NoButton", "key back"}) {
    game.run(std::string("call LookBook LookBook.keepPhoto\nwait 1\n") + answer + "\nwait 1.2");
    EXPECT_FALSE(game.isOpen("LookBookFull")) << answer;
    EXPECT_EQ(book(game).entries().front().number, 11) << answer;
    EXPECT_EQ(book(game).entries().back().number, 210) << answer;
  }
}

// The gallery by finger: newest first, nine to a page, with dates; a chosen photo is put on
// again (the dress-up screen follows) or exported with its look code.
TEST(LookBook, TheGalleryShowsThePhotosNewestFirstAndPutsOnOrExportsTheChosenOne) {
  TestEngine game;
  startGame(game);
  game.run(kFirstPhoto);
  for (int photo = 2; photo <= 11; ++photo) game.run("call LookBook LookBook.keepPhoto\nframes 1");
  game.run(
      "press DressCapture/BackButton\nwait 2\npress MainDressUp/ResetButtonDressUp\nwait 1.2\n"
      "press MainDressUp/BackButton\nwait 2\npress MainCustomGirl/LoadButton\nwait 1.5\n"
      "press DressLoading/LookBookButton\nwait 1.5\n"
      "expect text LookBookGallery/Page \"1 / 2\"\nexpect visible LookBookGallery/Cell9 true\n"
      "");
  EXPECT_EQ(game.text("LookBookGallery/Cell1/Date"),
            platform::formatPattern(book(game).entries().back().taken, "dd.MM.yyyy HH:mm"))
      << "the newest first, with its date";
  game.run(
      "press LookBookGallery/NextButton\nexpect text LookBookGallery/Page \"2 / 2\"\n"
      "expect visible LookBookGallery/Cell2 true\nexpect visible LookBookGallery/Cell3 false\n"
      "press LookBookGallery/Cell2\npress LookBookGallery/ExportButton\nwait 0.5\nexpect popup ExportNotice\nwait 3");
  EXPECT_TRUE(fs::exists(game.dataFolder() / "Pictures"));
  const std::string dress = game.sprite("MainDressUp/DressUpStage/dressesContainerDressUp");
  game.run("press LookBookGallery/PutOnButton\nwait 2\nexpect active MainDressUp true\nexpect popup none");
  EXPECT_NE(game.sprite("MainDressUp/DressUpStage/dressesContainerDressUp") + "|" +
                game.sprite("MainDressUp/DressUpStage/tshirtContainerDressUp"),
            dress + "|clear_texture")
      << "the reset look gave way to the photo's";
}

TEST(LookBook, AnEmptyBookSaysSo) {
  TestEngine game;
  startGame(game);
  game.run(
      "wait 1\npress MainCustomGirl/LoadButton\nwait 1.5\npress DressLoading/LookBookButton\nwait 1.5\n"
      "expect visible LookBookGallery/Empty true\nexpect visible LookBookGallery/Cell1 false\n"
      "key back\nwait 1.2\nexpect popup none");
}

// A game that keeps photos without end, killed at random instants: what is listed is whole,
// and the next start removes what the kill cut off.
TEST(LookBookKill, AGameKilledWhileAPhotoIsWrittenLeavesTheBookWhole) {
  const fs::path root = testing_support::freshFolder("book-kill");
  fs::create_directories(root / "data");
  {
    std::string script = std::string(kFirstPhoto) + "\nlog \"looping\"\n";
    for (int i = 0; i < 150; ++i) script += "call LookBook LookBook.keepPhoto\nframes 1\n";
    std::ofstream(root / "keeping.txt") << script;
  }
  testing_support::skipDailyReward(root / "data");
  std::mt19937 random(35);
  std::size_t before = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const pid_t game = testing_support::startHeadlessGame(root / "data", root / "keeping.txt");
    ASSERT_GT(game, 0);
    const lookbook::Entry next{static_cast<int>(before) + 1, {}};
    bool started = false;
    for (int wait = 0; wait < 600 && !started; ++wait) {
      for (const auto& file : fs::directory_iterator(root / "data"))
        started = started || file.path().filename().string().rfind(next.name().substr(0, 11), 0) == 0;
      if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 400)(random)));
    testing_support::killAndReap(game);
    ASSERT_TRUE(started) << "no photo was ever kept";

    platform::DataFolder files(root / "data");
    const auto entries = lookbook::entries(files);
    EXPECT_GE(entries.size(), before) << "a kill never loses a photo kept before";
    for (const auto& entry : entries) {
      testing_support::expectWholeRecordOrAbsent(root / "data" / entry.record());
      EXPECT_NO_THROW(platform::decodePng(files.readAll(entry.photo()))) << entry.photo();
      EXPECT_NO_THROW(platform::decodePng(files.readAll(entry.thumbnail()))) << entry.thumbnail();
    }
    lookbook::removeUnfinished(files);
    std::size_t bookFiles = 0;
    for (const auto& file : files.list()) bookFiles += file.rfind("book-", 0) == 0;
    EXPECT_EQ(bookFiles, entries.size() * 3) << "only whole entries are left";
    before = entries.size();
  }
  fs::remove_all(root);
}

}  // namespace
