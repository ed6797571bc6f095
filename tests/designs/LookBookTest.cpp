#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>

#include "designs/LookBook.h"
#include "designs/LookBookFiles.h"
#include "platform/Engine.h"
#include "platform/image/Png.h"
#include "platform/io/DataFolder.h"
#include "platform/scene/Node.h"
#include "platform/store/MemoryStore.h"
#include "platform/time/DateTime.h"
#include "platform/ui/ScrollStrip.h"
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

// A book of `count` photos, the newest taken at 10:(count-1) on the first of January, and
// the gallery open over the load menu, scrolled to the top.
void openGalleryOf(TestEngine& game, int count) {
  game.run(kFirstPhoto);
  for (int photo = 2; photo <= count; ++photo) {
    char clock[40];
    std::snprintf(clock, sizeof clock, "clock 2027-01-01 10:%02d:00\n", photo - 1);
    game.run(std::string(clock) + "call LookBook LookBook.keepPhoto\nframes 1");
  }
  game.run(
      "press DressCapture/BackButton\nwait 2\npress MainDressUp/BackButton\nwait 2\n"
      "press MainCustomGirl/LoadButton\nwait 1.5\npress DressLoading/LookBookButton\nwait 1.5");
}

nlohmann::json stateOf(TestEngine& game) {
  nlohmann::json out;
  book(game).dumpState(out);
  return out;
}

int selected(TestEngine& game) { return stateOf(game)["selected"].get<int>(); }

bool gliding(TestEngine& game) {
  return game.node("LookBookGallery/Photos").getComponent<platform::ScrollStrip>()->gliding();
}

float scrolled(TestEngine& game) { return game.node("LookBookGallery/Photos/Grid").rect().anchoredPosition.y; }

std::string dateOf(TestEngine& game, int fromNewest) {
  const auto& entries = book(game).entries();
  return platform::formatPattern(entries[entries.size() - 1 - std::size_t(fromNewest)].taken, "dd.MM.yyyy HH:mm");
}

// The cell on screen under (x, y), in harness pixels (y down); "" for none.
std::string cellAt(TestEngine& game, float x, float y) {
  for (int cell = 1; cell <= 15; ++cell) {
    const std::string path = "LookBookGallery/Photos/Grid/Cell" + std::to_string(cell);
    if (game.active(path) && game.node(path).worldRect().contains({x, 960 - y})) return path;
  }
  return "";
}

// A slow drag of the finger from (x, y1) to (x, y2), held still before it is lifted: no fling.
std::string heldDrag(float x, float y1, float y2) {
  std::string script = "touch began " + std::to_string(x) + " " + std::to_string(y1) + "\n";
  for (int step = 1; step <= 20; ++step)
    script += "touch moved " + std::to_string(x) + " " + std::to_string(y1 + (y2 - y1) * step / 20) + "\n";
  for (int still = 0; still < 10; ++still)
    script += "touch stationary " + std::to_string(x) + " " + std::to_string(y2) + "\n";
  return script + "touch ended " + std::to_string(x) + " " + std::to_string(y2) + "\n";
}

// The gallery by finger: newest first with dates, only the rows near the view read; dragged
// up, the list follows the finger, and a tap afterwards chooses the photo under it, which is
// then exported with its look code or put on again (the dress-up screen follows).
TEST(LookBookGallery, ShowsThePhotosNewestFirstScrollsUnderAFingerAndPutsOnOrExportsTheTappedOne) {
  TestEngine game;
  startGame(game);
  openGalleryOf(game, 30);
  for (int cell : {1, 2, 4})
    EXPECT_EQ(game.text("LookBookGallery/Photos/Grid/Cell" + std::to_string(cell) + "/Date"), dateOf(game, cell - 1));
  EXPECT_EQ(dateOf(game, 0), "01.01.2027 10:29") << "the newest first";
  EXPECT_EQ(stateOf(game)["loaded"], 15) << "the five rows in and next to the view, of ten";
  EXPECT_EQ(selected(game), -1);

  game.run(heldDrag(270, 620, 240));
  EXPECT_NEAR(scrolled(game), (620 - 240 - 19) * 2, 40) << "the list follows the finger";
  game.run("frames 30");
  const float rest = scrolled(game);
  EXPECT_FALSE(gliding(game)) << "a drag held still before letting go flings nothing";
  const std::string cell = cellAt(game, 130, 250);
  ASSERT_FALSE(cell.empty());
  game.run("tap 130 250");
  ASSERT_GE(selected(game), 3) << "a photo from the second row on";
  EXPECT_EQ(game.text(cell + "/Date"), dateOf(game, selected(game))) << "the photo under the finger is chosen";
  EXPECT_EQ(scrolled(game), rest);
  EXPECT_LE(stateOf(game)["loaded"].get<int>(), 15);

  game.run("press LookBookGallery/ExportButton\nwait 0.5\nexpect popup ExportNotice\nwait 3");
  EXPECT_TRUE(fs::exists(game.dataFolder() / "Pictures"));
  game.run("press LookBookGallery/PutOnButton\nwait 2\nexpect active MainDressUp true\nexpect popup none");
  EXPECT_EQ(stateOf(game)["loaded"], 0) << "a closed gallery holds no thumbnail";
}

// Flung, the list glides on past the finger and slows to rest; flung on, it stops at the
// oldest photo. A finger put on the gliding list stops it and chooses nothing. However far
// it goes, no more thumbnails are read at a time than the rows near the view.
TEST(LookBookGallery, AFlungListGlidesToTheOldestPhotoAndAFingerOnItStopsItWithoutChoosing) {
  TestEngine game;
  startGame(game);
  openGalleryOf(game, 60);
  game.run("drag 270 620 270 420 0.1");
  ASSERT_TRUE(gliding(game));
  const float letGo = scrolled(game);
  game.run("frames 5\ntap 270 400");
  EXPECT_FALSE(gliding(game));
  EXPECT_GT(scrolled(game), letGo) << "it glided on";
  EXPECT_EQ(selected(game), -1) << "the finger that stopped it chose nothing";

  int mostLoaded = 0;
  for (int fling = 0; fling < 12; ++fling) {
    game.run("drag 270 640 270 200 0.1");
    for (int frame = 0; frame < 150 && gliding(game); ++frame) {
      game.run("frames 1");
      mostLoaded = std::max(mostLoaded, stateOf(game)["loaded"].get<int>());
    }
  }
  EXPECT_LE(mostLoaded, 15);
  const std::string last = cellAt(game, 130, 620);
  ASSERT_FALSE(last.empty());
  EXPECT_EQ(game.text(last + "/Date"), dateOf(game, 57))
      << "the oldest row (photos 58 to 60) at the bottom of the view";
  game.run("tap 130 620");
  EXPECT_EQ(selected(game), 57) << "a tap once it rests chooses";
}

// A touch that starts on a photo and drags, whichever way, never chooses it, even when the
// list cannot move that way; a tap on a photo while a popup opens over the gallery (or the
// gallery itself opens) does nothing.
TEST(LookBookGallery, ADragFromAPhotoOrATapUnderAnOpeningPopupChoosesNothing) {
  TestEngine game;
  startGame(game);
  openGalleryOf(game, 12);
  for (const char* drag : {"drag 270 250 270 450 0.5", "drag 270 250 400 250 0.5", "drag 130 440 130 300 0.5"}) {
    game.run(std::string(drag) + "\nwait 2");
    EXPECT_EQ(selected(game), -1) << drag;
  }
  game.run("key back\nwait 1.5\npress DressLoading/LookBookButton\nframes 2\ntap 130 250\nwait 1.5");
  EXPECT_EQ(selected(game), -1) << "tapped while the gallery opened";
  game.run("tap 130 250");
  ASSERT_EQ(selected(game), 0);
  game.run("press LookBookGallery/ExportButton\nframes 2\ntap 270 250\nwait 0.5");
  EXPECT_EQ(selected(game), 0) << "tapped while the export notice opened over the gallery";
}

// Newest first in the reading order of the language: from the left in English, from the right
// in Arabic, where the grid's columns change places (the photos stay as they are). Five
// photos: the second row's last place is empty, and a tap there leaves the choice as it was.
TEST(LookBookGallery, ItsRowsStartWhereTheLanguageIsReadFrom) {
  struct Tap {
    const char* at;
    int chosen;  // from the newest
  };
  const std::vector<std::pair<std::string, std::vector<Tap>>> languages = {
      {"_eng",
       {{"tap 130 250", 0},
        {"tap 270 250", 1},
        {"tap 410 250", 2},
        {"tap 130 420", 3},
        {"tap 270 420", 4},
        {"tap 410 420", 4}}},
      {"_ar",
       {{"tap 410 250", 0},
        {"tap 270 250", 1},
        {"tap 130 250", 2},
        {"tap 410 420", 3},
        {"tap 270 420", 4},
        {"tap 130 420", 4}}},
  };
  for (const auto& [language, taps] : languages) {
    TestEngine game;
    game.store().setString("language", language);
    startGame(game);
    openGalleryOf(game, 5);
    for (const Tap& tap : taps) {
      game.run(tap.at);
      EXPECT_EQ(selected(game), tap.chosen) << language << ": " << tap.at;
    }
  }
}

TEST(LookBook, AnEmptyBookSaysSo) {
  TestEngine game;
  startGame(game);
  game.run(
      "wait 1\npress MainCustomGirl/LoadButton\nwait 1.5\npress DressLoading/LookBookButton\nwait 1.5\n"
      "expect visible LookBookGallery/Empty true\nexpect visible LookBookGallery/Photos/Grid/Cell1 false\n"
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
