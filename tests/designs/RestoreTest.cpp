/*
 * Writes design records by hand, restores them through GirlClass.LoadGirl and reads the sprites,
 * tints and active flags back from the scene. A record is a flat list in which the position alone
 * says what a value means, so the tests change single positions of a plain default record. Many
 * tests first dress or hide a layer, because a result that equals the starting state would prove
 * nothing. Results are read on two stages, the main one and the dress-up one, which a restore does
 * not treat alike.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/io/DataFolder.h"
#include "platform/ui/Image.h"
#include "support/GameScenePaths.h"
#include "support/TestEngine.h"

using testing_support::kDressUp;
using testing_support::kMain;
using testing_support::TestEngine;

namespace {

const std::string kBottomItems = "MainDressUp/BottomParts/Viewport/Content/";

// A stored design restored onto the real "GameScene" through GirlClass.LoadGirl.
class Restore : public ::testing::Test {
 protected:
  // Each test gets its own fixture object, and so a newly loaded scene; nothing worn in one test
  // reaches the next.
  void SetUp() override {
    game.load("GameScene");
    game.frames(1);
  }

  // A record of a fresh girl (body01, hands01, Ui_face01, hair01, white tints) and nothing
  // else worn, with the positions in `values` changed: 58 values as records were written
  // before the photo setting, 59 when `values` gives position 58.
  void writeRecord(const std::string& file, const std::map<int, std::string>& values) {
    // Position 58 exists only when a test asks for it. A key beyond the chosen size would write
    // past the end of the record.
    std::vector<std::string> record(values.contains(58) ? 59 : 58);
    record[3] = "clear_texture";
    // From position 4 on, even positions hold a sprite and odd ones its tint: 12 is the dress and
    // 13 its colour, 14 the dress's second picture and 15 that one's colour. Positions 0 to 3 are
    // outside this pattern and are set on their own.
    for (int i = 4; i < 48; ++i) record[i] = i % 2 == 1 ? "FFFFFFFF" : "clear_texture";  // sprite, colour, ...
    record[0] = "hands01", record[1] = "body01", record[2] = "Ui_face01", record[48] = "hair01";
    record[49] = "FFFFFFFF", record[50] = "clear_texture", record[51] = "FFFFFFFF";
    for (int i = 52; i < 58; ++i) record[i] = i % 2 == 0 ? "clear_texture" : "FFFFFFFF";
    // Applied after all defaults, so a test's value wins over them.
    for (const auto& [position, value] : values) record[position] = value;
    std::string text = "<xml>";
    // The values become sibling elements in list order, which is all that carries their position.
    // They are written without escaping, so they must not contain markup characters.
    for (const auto& value : record) text += "<xml>" + value + "</xml>";
    game.engine().files().writeAll(file, text + "</xml>");
  }
  void restore(const std::string& file) { game.run("call Managers GirlClass.LoadGirl " + file); }
  // Borrows the sprites of two other nodes, given by full path, for a dress-up layer and its Image
  // child. Tints and active flags stay as they were.
  void wear(const std::string& layer, const std::string& sprite, const std::string& second) {
    game.image(kDressUp + layer).setSprite(game.image(sprite).sprite());
    game.image(kDressUp + layer + "/Image").setSprite(game.image(second).sprite());
  }

  TestEngine game;
};

TEST_F(Restore, AnAllClearRecordEmptiesTheDressUpStageAndSetsOnlyBodyHandsMakeUpAndHair) {
  // A bottom item's pictures serve as the dress here. Any picture other than the clear one will
  // do, since the test only needs something for the restore to remove.
  wear("dressesContainerDressUp", kBottomItems + "Item00", kBottomItems + "Item00/Image");
  writeRecord("Save1.xml", {{0, "hands03"}, {1, "body03"}, {2, "Ui_face04"}, {48, "hair02"}, {49, "F2D28AFF"}});
  restore("Save1.xml");
  for (const char* layer : {"dressesContainerDressUp", "shoesContainerDressUp", "shoesContainerBackDressUp",
                            "hairAccessories3FrontContainerDressUp", "earingsContainerDressUp"})
    EXPECT_EQ(game.sprite(kDressUp + layer), "clear_texture") << layer;
  EXPECT_EQ(game.sprite(kDressUp + "dressesContainerDressUp/Image"), "clear_texture");
  // Body, hair and make-up are checked on the main stage as well, whereas the cleared clothes are
  // looked up on the dress-up stage.
  for (const std::string& stage : {kMain + "girlContainer", kDressUp + "girlContainerDressUp"})
    EXPECT_EQ(game.sprite(stage), "body03");
  EXPECT_EQ(game.sprite(kDressUp + "handsContainerDressUp"), "hands03");
  EXPECT_EQ(game.sprite(kMain + "hairContainer"), "hair02");
  EXPECT_EQ(game.color(kDressUp + "hairContainerDressUp"), "F2D28AFF");
  EXPECT_EQ(game.sprite(kMain + "makeUpContainer"), "Ui_face04");
  // The glitter is not in the record, which names only Ui_face04 at position 2; the restore has to
  // find the second picture that belongs to that make-up.
  EXPECT_EQ(game.sprite(kMain + "makeUpContainer/Image"), "makeup04_glitter");
  EXPECT_EQ(game.sprite(kDressUp + "makeUpContainerDressUp/Image"), "makeup04_glitter");
}

TEST_F(Restore, ADressWithAClearSecondPictureIsWornWithTheStoredTintAndNoPrint) {
  // Hidden first, so that the active check below shows the restore switching the layer on.
  game.node(kDressUp + "dressesContainerDressUp").setActive(false);
  writeRecord("Save1.xml", {{12, "dress01"}, {13, "11223344"}, {14, "clear_texture"}, {15, "FFFFFFFF"}});
  restore("Save1.xml");
  EXPECT_EQ(game.sprite(kDressUp + "dressesContainerDressUp"), "dress01");
  EXPECT_EQ(game.color(kDressUp + "dressesContainerDressUp"), "11223344");  // from the record, not the item
  EXPECT_TRUE(game.active(kDressUp + "dressesContainerDressUp"));
  EXPECT_EQ(game.sprite(kDressUp + "dressesContainerDressUp/Image"), "clear_texture");
}

// Items may share a sprite and differ in their print: the scan goes on to the item whose
// print is the stored one.
TEST_F(Restore, ItemsSharingASpriteAreToldApartByTheirSecondPicture) {
  // Both items now carry the sprite bottom01, and only their prints tell them apart.
  game.image(kBottomItems + "Item01").setSprite(game.image(kBottomItems + "Item00").sprite());
  const std::string printA = game.sprite(kBottomItems + "Item00/Image");
  const std::string printB = game.sprite(kBottomItems + "Item01/Image");
  ASSERT_NE(printA, printB);
  // Asks for the print of Item01. A search that stopped at the first matching sprite would take
  // Item00 and show printA.
  writeRecord("Save1.xml", {{24, "bottom01"}, {25, "AABBCCFF"}, {26, printB}, {27, "10203040"}});
  restore("Save1.xml");
  EXPECT_EQ(game.sprite(kDressUp + "bottomPartsContainerDressUp"), "bottom01");
  EXPECT_EQ(game.color(kDressUp + "bottomPartsContainerDressUp"), "AABBCCFF");
  EXPECT_EQ(game.sprite(kDressUp + "bottomPartsContainerDressUp/Image"), printB);
  EXPECT_EQ(game.color(kDressUp + "bottomPartsContainerDressUp/Image"), "10203040");

  // The same sprite with the other print, restored over the first result: the print and its tint
  // must both be replaced.
  writeRecord("Save2.xml", {{24, "bottom01"}, {25, "AABBCCFF"}, {26, printA}, {27, "50607080"}});
  restore("Save2.xml");
  EXPECT_EQ(game.sprite(kDressUp + "bottomPartsContainerDressUp/Image"), printA);
  EXPECT_EQ(game.color(kDressUp + "bottomPartsContainerDressUp/Image"), "50607080");
}

TEST_F(Restore, AMakeUpWithoutADeeperPictureClearsBothMakeUpPrints) {
  // Puts the freckles on first, so that the second restore has a print to clear.
  writeRecord("Save1.xml", {{2, "Ui_face02"}});
  restore("Save1.xml");
  EXPECT_EQ(game.sprite(kMain + "makeUpContainer/Image"), "makeup02_freckles");
  writeRecord("Save2.xml", {{2, "Ui_face01"}});
  restore("Save2.xml");
  EXPECT_EQ(game.sprite(kMain + "makeUpContainer"), "Ui_face01");
  EXPECT_EQ(game.sprite(kMain + "makeUpContainer/Image"), "clear_texture");
  EXPECT_EQ(game.sprite(kDressUp + "makeUpContainerDressUp/Image"), "clear_texture");
}

TEST_F(Restore, BackPartsAreRestoredWhateverTheirFrontAndTheVeilIsNotShownByIt) {
  // Unlike the dress layer, the front veil must stay hidden after a restore, although it receives
  // its new sprite.
  game.node(kDressUp + "hairAccessories3FrontContainerDressUp").setActive(false);
  // The front shoe at 28 matches no item while the back shoe at 50 does. The back must appear all
  // the same, so it cannot depend on the front being found. Positions 52 and 56 do the same for
  // the front and back veil, each with its tint in the next position.
  writeRecord("Save1.xml", {{28, "no_such_shoes"},
                            {50, "shoesb03"},
                            {51, "C9A8F0FF"},
                            {52, "veilfr02"},
                            {53, "FFB3C8FF"},
                            {56, "veilbk02"},
                            {57, "12345678"}});
  restore("Save1.xml");
  EXPECT_EQ(game.sprite(kDressUp + "shoesContainerDressUp"), "clear_texture");
  EXPECT_EQ(game.sprite(kDressUp + "shoesContainerBackDressUp"), "shoesb03");
  EXPECT_EQ(game.color(kDressUp + "shoesContainerBackDressUp"), "C9A8F0FF");
  EXPECT_EQ(game.sprite(kDressUp + "hairAccessories3FrontContainerDressUp"), "veilfr02");
  EXPECT_FALSE(game.active(kDressUp + "hairAccessories3FrontContainerDressUp"));
  EXPECT_EQ(game.sprite(kDressUp + "hairAccessories3BackContainerDressUp"), "veilbk02");
  EXPECT_EQ(game.color(kDressUp + "hairAccessories3BackContainerDressUp"), "12345678");
}

TEST_F(Restore, AnUnknownNameLeavesItsLayersClearedAndTheMainStageAsItWas) {
  wear("dressesContainerDressUp", kBottomItems + "Item00", kBottomItems + "Item00/Image");
  // A body other than the default body01, so that a main stage left alone can be told from one
  // that was reset.
  game.image(kMain + "girlContainer").setSprite(game.image("DesignLists/Bodies/body05").sprite());
  writeRecord("Save1.xml", {{1, "no_such_body"}, {12, "no_such_dress"}});
  restore("Save1.xml");
  EXPECT_EQ(game.sprite(kDressUp + "dressesContainerDressUp"), "clear_texture");
  // The unknown body shows the difference between the stages: the main one keeps body05, while the
  // dress-up layer has been cleared and stays so.
  EXPECT_EQ(game.sprite(kMain + "girlContainer"), "body05");
  EXPECT_EQ(game.sprite(kDressUp + "girlContainerDressUp"), "clear_texture");
}

TEST_F(Restore, ThePhotoSettingIsShownAndAnOlderRecordOrUnknownNameShowsTheFirst) {
  const std::string backdrop = "DressCapture/CaptureArea/backgroundContainerCapture";
  for (const auto& [value, shown] : std::vector<std::pair<std::string, std::string>>{
           {"photo_bg04", "photo_bg04"}, {"no_such_setting", "photo_bg01"}, {"", "photo_bg01"}}) {
    // Puts another setting on before each round, so that photo_bg01 can only come from the restore
    // and not from the start of the scene or the round before.
    game.image(backdrop).setSprite(game.image("DressCapture/PhotoSettings/Setting08").sprite());
    // The empty value stands for the older record: without position 58 the file holds 58 values
    // instead of 59.
    if (value.empty())
      writeRecord("Save1.xml", {});
    else
      writeRecord("Save1.xml", {{58, value}});
    restore("Save1.xml");
    EXPECT_EQ(game.sprite(backdrop), shown) << value;
  }
}

TEST_F(Restore, ANameOutsideTheDataFolderOrABrokenRecordChangesNothing) {
  // The dress layer now shows bottom01, and this marker must outlast every failed restore below.
  // An early clearing of the stage would wipe it.
  wear("dressesContainerDressUp", kBottomItems + "Item00", kBottomItems + "Item00/Image");
  for (const char* name : {"../Save1.xml", "/etc/passwd", "prefs/store", ""}) {
    // The quotes keep the empty name as an argument of its own.
    game.run(std::string("call Managers GirlClass.LoadGirl \"") + name + "\"");
    EXPECT_EQ(game.sprite(kDressUp + "dressesContainerDressUp"), "bottom01") << name;
  }
  game.run("expect log \"cannot be opened\"");

  // The outer element is never closed. The one value inside is complete, yet the record must be
  // turned down as a whole before any layer is touched.
  game.engine().files().writeAll("Save1.xml", std::string_view("<xml><xml>hands03</xml>"));
  restore("Save1.xml");
  EXPECT_EQ(game.sprite(kDressUp + "dressesContainerDressUp"), "bottom01");
  EXPECT_EQ(game.sprite(kMain + "girlContainer"), "body01");
  game.run("expect log \"Save1.xml: not a design record\"");
}

}  // namespace
