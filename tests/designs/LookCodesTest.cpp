#include <gtest/gtest.h>

#include <string>

#include "designs/Girl.h"
#include "designs/LookCatalogue.h"
#include "designs/LookCode.h"
#include "platform/host/Clipboard.h"
#include "platform/image/Png.h"
#include "platform/io/DataFolder.h"
#include "platform/store/MemoryStore.h"
#include "support/GameScenePaths.h"
#include "support/TestEngine.h"

using testing_support::kCapture;
using testing_support::kDressUp;
using testing_support::TestEngine;

namespace {

// From the committed table: body01, hands02, Ui_face13, hair12_strawberry and an item in
// every category, most of them locked in a first start's store.
const std::string kFullLook = "10410T5R70CG0W4GG1C9GJ4RD200G0004AJ";
const std::string kDressItems = "MainDressUp/Dresses/Viewport/Content/";

// Look codes played by finger on the real "GameScene": copied on the photo panel, pasted
// on the load menu.
class LookCodesByFinger : public ::testing::Test {
 protected:
  void SetUp() override {
    game.load("GameScene");
    game.frames(1);
  }
  std::string clipboard() { return platform::clipboard(game.engine()).text(); }
  void setClipboard(const std::string& text) { platform::clipboard(game.engine()).setText(text); }
  void openLoadMenu() { game.run("press MainCustomGirl/LoadButton\nwait 1.5"); }
  std::string noticeText() { return game.text("ExportNotice/Text"); }

  TestEngine game;
};

TEST_F(LookCodesByFinger, TheCopiedCodeIsTheLookOfThePhoto) {
  game.run(R"(press MainCustomGirl/NextButton
wait 2
press MainDressUp/DressesButton
wait 1.2
press MainDressUp/DressesButton
wait 1.2
press MainDressUp/NextButton
wait 2
press DressCapture/CameraButton
wait 1.5
press PhotoPanel/CopyCodeButton
wait 0.6)");
  const auto parts = lookcode::decode(clipboard());
  ASSERT_TRUE(parts) << clipboard();
  GirlClass::Girl photo;
  photo.fillWithData();
  EXPECT_EQ(LookCatalogue::shipped().numbersOf(photo), parts);
  EXPECT_NE((*parts)[lookcode::dresses], 0);
  EXPECT_EQ(game.sprite(kCapture + "dressesContainerCapture"), game.sprite(kDressItems + "Item00"));
  EXPECT_NE(noticeText().find(clipboard().substr(0, 5) + " "), std::string::npos) << noticeText();
  EXPECT_TRUE(game.isOpen("ExportNotice"));
  // The photo that is shared carries the same code.
  const auto photoFile = game.engine().files().readAll("temp.png");
  EXPECT_EQ(platform::readPngTexts(photoFile), (platform::PngTexts{{"Mirelle look code", clipboard()}}));
}

TEST_F(LookCodesByFinger, APastedCodePutsOnWhatIsOwnedAndLeavesOutWhatIsLocked) {
  const auto coins = game.store().getInt("Coins", -1);
  const std::size_t keys = game.store().entries().size();
  setClipboard("  " + kFullLook.substr(0, 10) + " " + kFullLook.substr(10) + "\n");  // as copied from a message
  openLoadMenu();
  game.run("press DressLoading/PasteCodeButton\nwait 2");
  // The body, hands and the pre-owned veil come on; the locked dress and the rest stay off.
  EXPECT_EQ(game.sprite(kDressUp + "girlContainerDressUp"), "body01");
  EXPECT_EQ(game.sprite(kDressUp + "handsContainerDressUp"), "hands02");
  EXPECT_EQ(game.sprite(kDressUp + "hairAccessories3FrontContainerDressUp"), "veilfr01");
  EXPECT_EQ(game.sprite(kDressUp + "dressesContainerDressUp"), "clear_texture");
  EXPECT_EQ(game.sprite(kDressUp + "shoesContainerBackDressUp"), "clear_texture");
  EXPECT_TRUE(game.active("MainDressUp"));
  EXPECT_NE(noticeText().find("locked items were left out"), std::string::npos) << noticeText();
  EXPECT_EQ(game.store().getInt("Coins", -1), coins);
  EXPECT_EQ(game.store().entries().size(), keys);  // nothing became owned
  EXPECT_FALSE(game.store().hasKey("dress11 FFF4E0FF"));
}

TEST_F(LookCodesByFinger, ACodeThatIsNotOneChangesNothing) {
  std::string changed = kFullLook;
  changed[7] = changed[7] == 'A' ? 'B' : 'A';
  for (const std::string& text : {std::string("HELLO"), changed, std::string(), std::string(300, '1')}) {
    setClipboard(text);
    openLoadMenu();
    const std::string body = game.sprite(kDressUp + "girlContainerDressUp");
    game.run("press DressLoading/PasteCodeButton\nwait 0.6");
    EXPECT_EQ(noticeText(), "That is not a look code") << text;
    EXPECT_TRUE(game.active("DressLoading")) << text;
    EXPECT_EQ(game.sprite(kDressUp + "girlContainerDressUp"), body);
    game.run("wait 3\npress DressLoading/BackButton\nwait 1.5");
  }
}

}  // namespace
