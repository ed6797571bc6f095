/*
 * Checks that a dressed look survives the trip from the capture layers of the scene into a record,
 * out to an XML file and back. A test usually dresses layers through the fixture, lets
 * fillWithData read the loaded scene into the record's fields and its XML document, then calls
 * Save and Load on files in the game's data folder. The record is positional: 59 values, numbered
 * 0 to 58, whose order alone gives them meaning. Other tests write files by hand to pin down how
 * Load treats older, short and broken records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "designs/Girl.h"
#include "editor/Layers.h"
#include "editor/ObjectContainer.h"
#include "platform/Error.h"
#include "platform/io/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/math/Color.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "support/GameScenePaths.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

using testing_support::kCapture;
using testing_support::TestEngine;
using Girl = GirlClass::Girl;

namespace {

// A one-pixel white picture is enough, because the tests compare the sprite's name and the layer's
// tint, never its pixels.
platform::Sprite named(const std::string& name) {
  return platform::Sprite::fromPicture({1, 1, {255, 255, 255, 255}}, {0, 0}, name);
}

// The capture stage of the real "GameScene", written into the record.
class DesignRecord : public ::testing::Test {
 protected:
  // The scene must be loaded before a test dresses a layer or calls fillWithData, which takes no
  // argument and reads the scene that is loaded.
  void SetUp() override {
    game.load("GameScene");
    game.frames(1);
  }
  platform::Image& layer(const std::string& name) { return game.image(kCapture + name); }
  // The second picture is the layer's child node called "Image"; a fill stops with an error when a
  // garment layer lacks it.
  platform::Image& second(const std::string& name) { return game.image(kCapture + name + "/Image"); }
  // The tint is set on each call, so a layer shown without one is stored as FFFFFFFF whatever
  // colour it had before.
  void show(const std::string& name, const std::string& sprite, platform::Color tint = platform::kWhite) {
    layer(name).setSprite(named(sprite));
    layer(name).setColor(tint);
  }
  void showSecond(const std::string& name, const std::string& sprite, platform::Color tint = platform::kWhite) {
    second(name).setSprite(named(sprite));
    second(name).setColor(tint);
  }
  std::string file(const std::string& name) {
    const auto bytes = game.engine().files().readAll(name);
    return {bytes.begin(), bytes.end()};
  }
  // Goes through the same data folder that Load reads, so a handwritten file can be loaded by its
  // bare name.
  void write(const std::string& name, const std::string& text) { game.engine().files().writeAll(name, text); }
  // The message of the error Load throws, "" when it loads.
  std::string loadError(Girl& record, const std::string& name) {
    // Only PlatformError is turned into text; another exception type leaves the helper and fails
    // the test.
    try {
      record.Load(name);
    } catch (const platform::PlatformError& e) {
      return e.what();
    }
    return "";
  }

  // GoogleTest builds a new fixture for each test, so changed sprites and renamed nodes are not
  // carried into the next one.
  TestEngine game;
};

// Every garment group of the layout, with the capture layer it comes from.
struct GarmentCase {
  // A pointer to member, so one loop can check the same four entries in each group: picture, its
  // colour, second picture, its colour.
  Girl::Entries Girl::*entries;
  const char* layer;
};
const std::vector<GarmentCase> kGarments = {
    {&Girl::earings, "earingsContainerCapture"},
    {&Girl::bracelets, "braceletsContainerCapture"},
    {&Girl::dresses, "dressesContainerCapture"},
    {&Girl::belts, "beltsContainerCapture"},
    {&Girl::tshirt, "tshirtContainerCapture"},
    {&Girl::bottom, "bottomPartsContainerCapture"},
    {&Girl::shoes, "shoesContainerCapture"},
    {&Girl::purses, "pursesContainerCapture"},
    {&Girl::hairaccess, "hairAccessoriesContainerCapture"},
    {&Girl::glasses, "glassesContainerCapture"},
    {&Girl::necklace, "necklaceContainerCapture"},
    {&Girl::veil, "hairAccessories3FrontContainerCapture"},
};

// Reads the document rather than the fields, counting positions from 0.
std::string valueAt(const Girl& record, int position) {
  auto child = record.xml.first_child();
  for (int i = 0; i < position; ++i) child = child.next_sibling();
  return child.text().get();
}

// Gives each n its own colour: n = 10 makes the bytes 10, 110, 190, 255, stored as 0A6EBEFF. Keep
// n between 0 and 155, or a channel leaves the range 0 to 255.
platform::Color tintNumber(int n) { return {n / 255.0f, (100 + n) / 255.0f, (200 - n) / 255.0f, 1}; }

TEST_F(DesignRecord, FillSaveAndLoadGiveBackEveryStoredEntry) {
  show("handsContainerCapture", "HANDS");
  show("girlContainerCapture", "BODY");
  show("makeUpContainerCapture", "LIPS");
  show("hairContainerCapture", "HAIR", tintNumber(1));
  show("shoesContainerBackCapture", "SHOES_BACK", tintNumber(2));
  show("hairAccessories3BackContainerCapture", "VEIL_BACK", tintNumber(3));
  for (std::size_t i = 0; i < kGarments.size(); ++i) {
    // Garment i takes tints 10 + 2i and 11 + 2i, so 10 and 11 for the first and 32 and 33 for the
    // last. None meets the 1 to 3 used above, and a swapped colour shows up.
    const int n = 10 + static_cast<int>(i) * 2;
    show(kGarments[i].layer, std::string(kGarments[i].layer) + "_front", tintNumber(n));
    showSecond(kGarments[i].layer, std::string(kGarments[i].layer) + "_print", tintNumber(n + 1));
  }
  Girl filled;
  filled.fillWithData();
  // The sum is 4 values for hands, body and make-up, 11 garment groups of 4, 2 for hair, 2 for the
  // back shoes, 6 for the veil and 1 for the photo setting.
  ASSERT_EQ(filled.xml.select_nodes("xml").size(), 59u);
  filled.Save("Save1.xml");

  Girl loaded;
  loaded.Load("Save1.xml");
  EXPECT_EQ(loaded.hands[0], "HANDS");
  EXPECT_EQ(loaded.girl[0], "BODY");
  // The second make-up entry comes from the earrings layer, and the last two stay empty because no
  // position fills them.
  EXPECT_EQ(loaded.makeup, (Girl::Entries{"LIPS", "earingsContainerCapture_print", "", ""}));
  EXPECT_EQ(loaded.hair[0], "HAIR");
  EXPECT_EQ(loaded.hairColor[0], platform::toColorString(tintNumber(1)));
  EXPECT_EQ(loaded.shoes[4], "SHOES_BACK");
  EXPECT_EQ(loaded.shoes[5], platform::toColorString(tintNumber(2)));
  EXPECT_EQ(loaded.veil[4], "VEIL_BACK");
  EXPECT_EQ(loaded.veil[5], platform::toColorString(tintNumber(3)));
  for (std::size_t i = 0; i < kGarments.size(); ++i) {
    const int n = 10 + static_cast<int>(i) * 2;
    const std::string name = kGarments[i].layer;
    // Member access and indexing bind tighter than .*, so this applies the pointer stored in the
    // garment case to the loaded record.
    const Girl::Entries& group = loaded.*kGarments[i].entries;
    EXPECT_EQ(group[0], name + "_front");
    EXPECT_EQ(group[1], platform::toColorString(tintNumber(n))) << name;
    EXPECT_EQ(group[2], name + "_print");
    EXPECT_EQ(group[3], platform::toColorString(tintNumber(n + 1))) << name;
  }
  EXPECT_EQ(loaded.background[0], "photo_bg01");  // the photo setting the scene starts with
  EXPECT_EQ(loaded.xmls.size(), 59u);
}

// Every capture layer shows its own name and tint (and its second picture its own), so
// that each of the 58 positions tells where it comes from.
constexpr const char* kCaptureLayers[] = {
    "handsContainerCapture",
    "girlContainerCapture",
    "makeUpContainerCapture",
    "hairContainerCapture",
    "bottomPartsContainerCapture",
    "shoesContainerCapture",
    "shoesContainerBackCapture",
    "dressesContainerCapture",
    "beltsContainerCapture",
    "tshirtContainerCapture",
    "necklaceContainerCapture",
    "glassesContainerCapture",
    "pursesContainerCapture",
    "hairAccessoriesContainerCapture",
    "hairAccessories3FrontContainerCapture",
    "hairAccessories3BackContainerCapture",
    "earingsContainerCapture",
    "braceletsContainerCapture",
};

// Stored records are read and written exactly as every earlier game did: the fixture was
// written by the game before its record layout came from the category rows (and before the
// photo's setting, which a fill now adds as position 58).
TEST_F(DesignRecord, EveryPositionIsWrittenAndReadBackByteForByte) {
  // With 18 layers the pictures take tints 1 to 18 and the second pictures 101 to 118, so no two
  // colours agree.
  int n = 0;
  for (const char* name : kCaptureLayers) {
    show(name, name, tintNumber(++n));
    if (game.node(kCapture + name).child("Image")) showSecond(name, std::string(name) + "_print", tintNumber(100 + n));
  }
  const std::string golden = testing_support::readFile(testing_support::fixturePath("designs/every_position.xml"));
  // The six characters cut off below must be exactly the root's closing tag, so the fixture may
  // not end in a newline.
  ASSERT_EQ(golden.substr(golden.size() - 6), "</xml>");
  Girl filled;
  filled.fillWithData();
  filled.Save("Save1.xml");
  EXPECT_EQ(file("Save1.xml"), golden.substr(0, golden.size() - 6) + "<xml>photo_bg01</xml></xml>");

  write("Save2.xml", golden);
  Girl loaded;
  loaded.Load("Save2.xml");
  loaded.Save("Save3.xml");
  // Saving a loaded older record gives back its 58 values: Load sets the background field to the
  // first setting but adds no 59th value to the document.
  EXPECT_EQ(file("Save3.xml"), golden);
  EXPECT_EQ(loaded.makeup, filled.makeup);
  EXPECT_EQ(loaded.shoes, filled.shoes);
  EXPECT_EQ(loaded.veil, filled.veil);
  EXPECT_EQ(loaded.background, filled.background);
}

TEST_F(DesignRecord, TheWorkedExampleBeginsAndEndsAsLaidOut) {
  show("handsContainerCapture", "HANDS");
  show("girlContainerCapture", "BODY");
  show("makeUpContainerCapture", "LIPS");
  show("hairContainerCapture", "HAIR");
  Girl record;
  record.fillWithData();
  record.Save("lastDesign.xml");
  const std::string text = file("lastDesign.xml");
  EXPECT_NE(text.find("<xml><xml>HANDS</xml><xml>BODY</xml><xml>LIPS</xml><xml>clear_texture</xml>"
                      "<xml>clear_texture</xml><xml>FFFFFFFF</xml><xml>clear_texture</xml><xml>FFFFFFFF</xml>"),
            std::string::npos)
      << text;
  // Positions 48 to 58: hair, its colour, the back shoes, the veil's six values, the photo setting.
  EXPECT_NE(text.find("<xml>HAIR</xml><xml>FFFFFFFF</xml><xml>clear_texture</xml><xml>FFFFFFFF</xml>"
                      "<xml>clear_texture</xml><xml>FFFFFFFF</xml><xml>clear_texture</xml><xml>FFFFFFFF</xml>"
                      "<xml>clear_texture</xml><xml>FFFFFFFF</xml><xml>photo_bg01</xml></xml>"),
            std::string::npos)
      << text;
}

TEST_F(DesignRecord, ColourStringsAndTheTshirtPrintInTheLog) {
  // An alpha of 128 / 255 is the byte 0x80, which comes last in the stored string FF000080.
  show("tshirtContainerCapture", "TOP", {1, 0, 0, 128 / 255.0f});
  showSecond("tshirtContainerCapture", "TOP_PRINT");
  platform::log().setCapture(true);
  // Drops earlier lines, so a match below can only come from this fill, save or load.
  platform::log().clearLines();
  Girl record;
  record.fillWithData();
  EXPECT_EQ(record.tshirt, (Girl::Entries{"TOP", "FF000080", "TOP_PRINT", "FFFFFFFF"}));
  record.Save("Save2.xml");
  Girl{}.Load("Save2.xml");
  const auto lines = platform::log().lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "TOP_PRINT"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Ocitano TOP_PRINT"), lines.end());
}

TEST_F(DesignRecord, PositionThreeFollowsTheEarringsSecondPictureNotTheMakeUp) {
  show("makeUpContainerCapture", "LIPS");
  // A decoy: if the fill read the make-up layer's own second picture, position 3 would be GLITTER.
  second("makeUpContainerCapture").setSprite(named("GLITTER"));
  showSecond("earingsContainerCapture", "STUD");
  Girl record;
  record.fillWithData();
  EXPECT_EQ(record.makeup[1], "STUD");
  EXPECT_EQ(valueAt(record, 3), "STUD");

  second("earingsContainerCapture").setSprite(layer("girlContainerCapture").sprite());  // the clear picture
  // Filling the same record again replaces the earlier STUD.
  record.fillWithData();
  EXPECT_EQ(record.makeup[1], "clear_texture");
}

TEST_F(DesignRecord, ChildrenWithOtherNamesLoadAlike) {
  // The root's name, the children's names and the line breaks between them must not matter; only
  // the order of the children does.
  std::string text = "<?xml version=\"1.0\"?>\n<design>\n";
  for (int i = 0; i < 59; ++i)
    text += "  <v" + std::to_string(i) + ">value" + std::to_string(i) + "</v" + std::to_string(i) + ">\n";
  text += "</design>\n";
  write("Save3.xml", text);
  Girl record;
  record.Load("Save3.xml");
  EXPECT_EQ(record.hands[0], "value0");
  EXPECT_EQ(record.makeup[1], "value3");
  EXPECT_EQ(record.tshirt[2], "value22");
  EXPECT_EQ(record.hair[0], "value48");
  EXPECT_EQ(record.veil[5], "value57");
  EXPECT_EQ(record.background[0], "value58");
}

// Records written before the photo setting hold 58 values: they are whole, with the first
// setting; one value fewer is a short record as before.
TEST_F(DesignRecord, AnOlderRecordOfFiftyEightValuesLoadsWithTheFirstSetting) {
  std::string older = "<xml>";
  for (int i = 0; i < 58; ++i) older += "<xml>n" + std::to_string(i) + "</xml>";
  write("Save1.xml", older + "</xml>");
  Girl record;
  // A value other than the default shows that Load itself sets the first setting and does not just
  // leave the field alone.
  record.background[0] = "photo_bg05";
  EXPECT_EQ(loadError(record, "Save1.xml"), "");
  EXPECT_EQ(record.veil[5], "n57");
  EXPECT_EQ(record.background[0], "photo_bg01");

  write("Save2.xml", older + "<xml>photo_bg07</xml></xml>");
  EXPECT_EQ(loadError(record, "Save2.xml"), "");
  EXPECT_EQ(record.background[0], "photo_bg07");

  std::string shorter = "<xml>";
  // Values n0 to n56 fill positions 0 to 56, so 57 is the first one missing and the one the
  // message names.
  for (int i = 0; i < 57; ++i) shorter += "<xml>n" + std::to_string(i) + "</xml>";
  write("Save3.xml", shorter + "</xml>");
  EXPECT_NE(loadError(record, "Save3.xml").find("Save3.xml: design record ends at position 57"), std::string::npos);
}

TEST_F(DesignRecord, ABrokenOrShortFileNamesItselfAndWhereItStops) {
  Girl record;
  // Markers that tell which fields a failed Load has overwritten.
  record.hair[0] = "OLD_HAIR";
  record.hands[0] = "OLD_HANDS";

  Girl{}.Save("Save4.xml");  // never filled: the empty root only
  EXPECT_NE(loadError(record, "Save4.xml").find("Save4.xml: design record ends at position 0"), std::string::npos);

  std::string twelve = "<xml>";
  for (int i = 0; i < 12; ++i) twelve += "<xml>n" + std::to_string(i) + "</xml>";
  write("Save5.xml", twelve + "</xml>");
  EXPECT_NE(loadError(record, "Save5.xml").find("Save5.xml: design record ends at position 12"), std::string::npos);
  // Load stores values as it reads them, so a failure part way leaves a mix of new and old fields,
  // not the record as it was.
  EXPECT_EQ(record.hands[0], "n0");       // read before the end
  EXPECT_EQ(record.hair[0], "OLD_HAIR");  // position 48 was never reached

  // The twelve values are all there but the root is never closed, which is reported as no record
  // at all instead of a short one.
  write("Save1.xml", twelve);  // cut off
  const std::string cut = loadError(record, "Save1.xml");
  EXPECT_NE(cut.find("Save1.xml: not a design record"), std::string::npos) << cut;
  write("Save2.xml", "\x89PNG not xml at all");
  EXPECT_NE(loadError(record, "Save2.xml").find("Save2.xml: not a design record"), std::string::npos);
  EXPECT_NE(loadError(record, "none.xml").find("none.xml"), std::string::npos);
  EXPECT_EQ(record.hair[0], "OLD_HAIR");

  // The record stays usable: a fill after failed loads writes a whole document again.
  record.fillWithData();
  EXPECT_EQ(record.xml.select_nodes("xml").size(), 59u);
}

TEST_F(DesignRecord, AGarmentLayerWithoutItsSecondPictureStopsTheFill) {
  // Belts hold positions 16 to 19 and their second picture is the third of these, hence position
  // 18 in the message.
  game.node(kCapture + "beltsContainerCapture/Image").rename("Print");
  Girl record;
  try {
    record.fillWithData();
    FAIL() << "the fill went through";
  } catch (const platform::PlatformError& e) {
    EXPECT_NE(std::string(e.what()).find("position 18: beltsContainerCapture has no second picture"), std::string::npos)
        << e.what();
  }
  // Positions 0 to 17 were already written when the fill stopped, so a failed fill leaves a
  // partial document.
  EXPECT_EQ(record.xml.select_nodes("xml").size(), 18u);  // the values before it
}

}  // namespace
