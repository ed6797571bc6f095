#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/Engine.h"
#include "platform/image/Picture.h"
#include "platform/math/Vec.h"
#include "platform/scene/Node.h"
#include "platform/store/MemoryStore.h"
#include "support/GameScenePaths.h"
#include "support/TestEngine.h"

using testing_support::kCapture;
using testing_support::kDressUp;
using testing_support::TestEngine;

namespace {

// The girl's play top in the real "GameScene": a tank on two straps. Under a strapless or
// off-shoulder piece the straps would peek out round the neckline, so while a top or a dress
// is worn her shoulders show bare skin on the dress-up and the capture stage; taking the piece
// off brings the straps back.
struct Neckline {
  const char* name;
  const char* button;  // the chooser's button on the dress-up screen
  int index;           // the item's place in its carousel
  const char* key;     // its item key, owned before the game starts
};

const Neckline kNecklines[] = {
    {"StraplessDress", "MainDressUp/DressesButton", 3, "dress03 C9A8F0FF"},
    {"OffShoulderTop", "MainDressUp/TShirtButton", 4, "tshirt05 C9A8F0FF"},
};

// A patch across the middle of the girl's left strap, on the body canvas (720 x 1440, y down).
constexpr int kStrapX = 410, kStrapY = 552, kStrapW = 12, kStrapH = 14;

class PlayTop : public ::testing::TestWithParam<Neckline> {
 protected:
  void start() {
    game.store().setString(GetParam().key, "");
    game.store().setInt("Motion", 0);  // she stands still, so the patch stays on the strap
    game.load("GameScene");
    game.run("frames 2\npress MainCustomGirl/NextButton\nwait 1.5");
  }
  void wear() {
    std::string script = std::string("press ") + GetParam().button + "\nwait 1.2\n";
    for (int i = 0; i < GetParam().index; ++i) script += "tap 500 480\nwait 1.2\n";
    game.run(script + "press " + GetParam().button + "\nwait 1.2");
  }

  // How many pixels of the patch on `stage` show the tank's mint rather than skin or the lilac
  // piece (skin and lilac have more red than green; the mint has more green than red).
  int strapPixels(const std::string& stage) {
    const platform::Rect canvas = game.node(stage + "girlContainer" + suffix(stage)).worldRect();
    const float sx = canvas.width / 720, sy = canvas.height / 1440;
    const int x = static_cast<int>(canvas.x + kStrapX * sx);
    const int y = static_cast<int>(canvas.y + canvas.height - (kStrapY + kStrapH) * sy);  // lower-left origin
    game.engine().drawer()->draw(game.tree());
    const platform::Picture patch =
        game.engine().drawer()->readPixels(x, y, static_cast<int>(kStrapW * sx), static_cast<int>(kStrapH * sy));
    int mint = 0;
    for (std::size_t i = 0; i < patch.rgba.size(); i += 4)
      if (patch.rgba[i + 1] > patch.rgba[i] + 16) ++mint;
    return mint;
  }
  static std::string suffix(const std::string& stage) { return stage == kCapture ? "Capture" : "DressUp"; }

  TestEngine game;
};

TEST_P(PlayTop, ItsStrapsHideUnderANecklineThatBaresTheShouldersAndComeBackWhenItIsOff) {
  start();
  const int whole = strapPixels(kDressUp);
  EXPECT_GT(whole, 20) << "the strap on the dress-up stage before anything is worn";

  wear();
  EXPECT_EQ(strapPixels(kDressUp), 0) << "bare shoulders round the neckline";
  game.run("press MainDressUp/NextButton\nwait 1.5");
  EXPECT_EQ(strapPixels(kCapture), 0) << "and so in the photo";

  game.run("press DressCapture/BackButton\nwait 1.5\npress MainDressUp/ResetButtonDressUp\nwait 0.5");
  EXPECT_EQ(strapPixels(kDressUp), whole) << "the piece taken off, the whole strap shows again";
  game.run("press MainDressUp/NextButton\nwait 1.5");
  EXPECT_GT(strapPixels(kCapture), 20) << "in the photo too";
}

INSTANTIATE_TEST_SUITE_P(Necklines, PlayTop, ::testing::ValuesIn(kNecklines),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
