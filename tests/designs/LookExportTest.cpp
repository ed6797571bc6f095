/*
 * Exports a dressed girl from the real scene and checks the PNG that lands on disk: its file name,
 * its alpha, the look code stored in its text and its likeness to the screen. Capture taps the
 * scene as far as the capture screen, and the tests then tap the export button and look for the
 * file in the data folder's Pictures folder. One test calls PicturesFolder directly to check how
 * file names are built. The last takes the folder away and expects a notice and a log line instead
 * of a file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "designs/Girl.h"
#include "designs/LookCatalogue.h"
#include "designs/LookCode.h"
#include "designs/LookExport.h"
#include "platform/Engine.h"
#include "platform/image/Png.h"
#include "platform/io/PicturesFolder.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "support/GameScenePaths.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;
namespace fs = std::filesystem;

namespace {

// The real "GameScene" on the capture screen with the girl dressed by the dice.
struct Capture {
  TestEngine game;

  // The taps follow the player's path, and each builds on the one before: the dice button belongs
  // to the dress-up screen, and the capture screen comes after it. The waits leave time for a
  // screen to change or the dice to finish before the next tap.
  Capture() {
    game.load("GameScene");
    game.frames(1);
    tapNode("MainCustomGirl/NextButton");
    game.run("wait 1.5");
    tapNode("MainDressUp/DiceButton");
    game.run("wait 1.2");
    tapNode("MainDressUp/NextButton");
    game.run("wait 1.5");
  }

  void tapNode(const std::string& path) { game.tapNode(path); }

  // Gives an empty list while the folder does not exist, because directory_iterator would throw
  // there; the test without a folder service counts on this. The order of entries is unspecified,
  // so files[0] is meaningful only once the count is known to be one.
  std::vector<fs::path> pictures() const {
    std::vector<fs::path> out;
    const fs::path folder = game.dataFolder() / "Pictures";
    if (fs::exists(folder))
      for (const auto& entry : fs::directory_iterator(folder)) out.push_back(entry.path());
    return out;
  }
};

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
  const std::string text = testing_support::readFile(file);
  return {text.begin(), text.end()};
}

// Rows run from the top with four bytes a pixel. In a picture 1440 wide, x 2 and y 1 give (1440 +
// 2) * 4 = 5768. There is no range check, so x and y must lie inside the picture.
const std::uint8_t* at(const platform::Picture& p, int x, int yFromTop) {
  return &p.rgba[(static_cast<std::size_t>(yFromTop) * p.width + x) * 4];
}

TEST(LookExport, WritesTheGirlAloneWithAlphaAtTwiceTheReferenceSizeAndSaysWhere) {
  Capture capture;
  TestEngine& game = capture.game;
  const std::string stagePath = "DressCapture/CaptureArea/CaptureStage";
  const platform::Rect stage = game.node(stagePath).worldRect();
  game.run("screenshot capture.png");
  // Read before the export button is tapped, because the tap opens ExportNotice and the comparison
  // needs the stage without it.
  const platform::Picture shown =
      game.engine().drawer()->readPixels(static_cast<int>(stage.x), static_cast<int>(stage.y),
                                         static_cast<int>(stage.width), static_cast<int>(stage.height));
  capture.tapNode("DressCapture/ExportButton");
  game.run("wait 0.5");

  const auto files = capture.pictures();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].filename().string().rfind("Mirelle 2D Look ", 0), 0u) << files[0];
  const auto bytes = bytesOf(files[0]);
  // Guards the index below. Byte 25 follows the 8-byte signature, 8 bytes of length and type, 4 of
  // width, 4 of height and 1 of bit depth.
  ASSERT_GT(bytes.size(), 26u);
  EXPECT_EQ(bytes[25], 6) << "PNG colour type: RGB with alpha";
  // It carries the look it shows as a code (the dice dressed her in items of every kind).
  GirlClass::Girl shownLook;
  shownLook.fillWithData();
  const auto texts = platform::readPngTexts(bytes);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].first, "Mirelle look code");
  const auto parts = lookcode::decode(texts[0].second);
  ASSERT_TRUE(parts) << texts[0].second;
  EXPECT_EQ(LookCatalogue::shipped().numbersOf(shownLook), parts);
  const platform::Picture look = platform::decodePng(bytes);
  ASSERT_EQ(look.width, 1440) << "twice the stage's 720 layout units, whatever the screen";
  ASSERT_EQ(look.height, 2880);
  for (auto [x, y] : {std::pair{0, 0}, {1439, 0}, {0, 2879}, {1439, 2879}}) EXPECT_EQ(at(look, x, y)[3], 0);

  // Where the export is opaque it shows what the capture stage shows on the screen: each
  // screen pixel against the mean of the 4 x 4 exported pixels over it.
  const int k = look.width / shown.width;
  // A stage 360 pixels wide gives 1440 / 360 = 4, and its last column then reads exported columns
  // 1436 to 1439. The division drops any remainder, and the loops below rely on this factor to
  // stay within the export.
  ASSERT_EQ(k, 4);
  int compared = 0, differing = 0, transparent = 0;
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      int sum[3] = {0, 0, 0};
      bool opaque = true, clear = true;
      for (int dy = 0; dy < k; ++dy)
        for (int dx = 0; dx < k; ++dx) {
          const std::uint8_t* p = at(look, x * k + dx, y * k + dy);
          // Both flags start true and survive only if all 16 pixels agree, so a block on the
          // girl's edge ends up neither opaque nor clear. Such blocks are not compared, since the
          // screen mixes them with what lies behind.
          opaque = opaque && p[3] == 255;
          clear = clear && p[3] == 0;
          for (int c = 0; c < 3; ++c) sum[c] += p[c];
        }
      transparent += clear;
      if (!opaque) continue;
      ++compared;
      const std::uint8_t* s = at(shown, x, y);
      for (int c = 0; c < 3; ++c)
        if (std::abs(sum[c] / (k * k) - s[c]) > 40) {
          ++differing;
          break;
        }
    }
  }
  // For a stage of 360 by 720 pixels these bounds ask for more than 51840 opaque blocks and more
  // than 86400 clear ones. They keep an empty or fully filled export from passing, and at most
  // about 2 percent of the compared pixels may differ.
  EXPECT_GT(compared, shown.width * shown.height / 5) << "the girl covers a good part of the stage";
  EXPECT_GT(transparent, shown.width * shown.height / 3) << "around her the picture is clear";
  EXPECT_LT(differing, compared / 50) << differing << " of " << compared << " pixels differ";

  EXPECT_TRUE(game.isOpen("ExportNotice"));
  const std::string told = game.text("ExportNotice/Text");
  EXPECT_NE(told.find((game.dataFolder() / "Pictures").string()), std::string::npos) << told;
  EXPECT_NE(told.find(files[0].filename().string()), std::string::npos) << told;
}

TEST(LookExport, ASecondPictureInTheSameSecondGetsANewNameAndTitlesStayOneFileName) {
  const fs::path folder = testing_support::freshFolder("pictures") / "Pictures";
  const platform::PicturesFolder pictures(folder);
  const platform::DateTime when{2026, 12, 24, 7, 6, 16};
  const std::vector<std::uint8_t> png = {1, 2, 3};
  EXPECT_EQ(pictures.keep("Look", when, png), folder / "Look 2026-12-24 07.06.16.png");
  EXPECT_EQ(pictures.keep("Look", when, png), folder / "Look 2026-12-24 07.06.16 2.png");
  // A title with path separators must still give a file directly in the folder and not climb out
  // of it.
  EXPECT_EQ(pictures.keep("../up/Look", when, png).parent_path(), folder);
  // The first file keeps its bytes, so the later calls did not write over it.
  EXPECT_EQ(bytesOf(folder / "Look 2026-12-24 07.06.16.png"), png);
}

TEST(LookExport, WithoutAPicturesFolderTheNoticeSaysItWasNotSaved) {
  Capture capture;
  // Registering a null service leaves the engine without a pictures folder, so this has to come
  // before the tap.
  capture.game.engine().provide<platform::PicturesFolder>(nullptr);
  capture.tapNode("DressCapture/ExportButton");
  capture.game.run("wait 0.5");
  EXPECT_TRUE(capture.pictures().empty());
  EXPECT_EQ(capture.game.text("ExportNotice/Text"), "The picture could not be saved");
  capture.game.run("expect log \"Can't export the look\"");
}

}  // namespace
