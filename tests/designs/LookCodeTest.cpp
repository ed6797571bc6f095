#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "designs/Girl.h"
#include "designs/GirlClass.h"
#include "designs/LookCatalogue.h"
#include "designs/LookCode.h"
#include "designs/LookItems.h"
#include "platform/ui/Image.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

using lookcode::Part;
using testing_support::TestEngine;
using Girl = GirlClass::Girl;

namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

lookcode::Parts randomParts(std::mt19937& random) {
  lookcode::Parts parts(lookcode::kPartCount);
  for (auto& part : parts) part = static_cast<std::uint8_t>(random() % 256);
  return parts;
}

TEST(LookCode, ThousandRandomLooksComeBackAsTheyWentIn) {
  std::mt19937 random(35);
  for (int i = 0; i < 1000; ++i) {
    const lookcode::Parts parts = randomParts(random);
    const std::string code = lookcode::encode(parts);
    ASSERT_EQ(code.size(), lookcode::kLength);
    ASSERT_LE(code.size(), 40u);
    for (char c : code) ASSERT_NE(kAlphabet.find(c), std::string_view::npos) << code;
    ASSERT_EQ(lookcode::decode(code), parts) << code;
  }
}

TEST(LookCode, EveryCodeWithOneCharacterChangedIsRefused) {
  std::mt19937 random(7);
  // Every other letter and digit, lower case, a space and a byte outside ASCII.
  const std::string others = std::string(kAlphabet) + "ILOUaz -\xC3";
  for (int look = 0; look < 20; ++look) {
    const std::string code = lookcode::encode(randomParts(random));
    for (std::size_t at = 0; at < code.size(); ++at) {
      for (char c : others) {
        if (c == code[at]) continue;
        std::string changed = code;
        changed[at] = c;
        ASSERT_FALSE(lookcode::decode(changed)) << code << " -> " << changed;
      }
    }
  }
}

TEST(LookCode, CodesOfAnotherShapeAreRefused) {
  const std::string code = lookcode::encode(lookcode::Parts(lookcode::kPartCount, 1));
  for (const std::string& bad : {std::string(), code.substr(1), code + "0", "0" + code.substr(1), code.substr(0, 34)})
    EXPECT_FALSE(lookcode::decode(bad)) << bad;
}

// A game that knows more parts (categories added since) reads the older, shorter codes as
// well; a code of more parts than a game knows is refused there.
TEST(LookCode, ACodeHoldsAsManyPartsAsItsGameKnew) {
  struct Case {
    std::size_t parts;  // in the code
    std::size_t known;  // by the game that reads it
    bool read;
  };
  for (const Case& c : {Case{lookcode::kPartCount, lookcode::kPartCount, true},
                        Case{lookcode::kPartCount, lookcode::kPartCount + 2, true},
                        Case{lookcode::kPartCount + 1, lookcode::kPartCount + 2, true},
                        Case{lookcode::kPartCount + 2, lookcode::kPartCount + 2, true},
                        Case{lookcode::kPartCount + 1, lookcode::kPartCount, false},
                        Case{lookcode::kPartCount - 1, lookcode::kPartCount, false}}) {
    lookcode::Parts parts(c.parts);
    for (std::size_t p = 0; p < parts.size(); ++p) parts[p] = static_cast<std::uint8_t>(200 + p);
    const std::string code = lookcode::encode(parts);
    EXPECT_EQ(code.size(), lookcode::lengthOf(c.parts));
    const auto read = lookcode::decode(code, c.known);
    EXPECT_EQ(read.has_value(), c.read) << c.parts << " parts, " << c.known << " known: " << code;
    if (read) {
      EXPECT_EQ(*read, parts);
    }
  }
}

// Items and the catalogue of the real "GameScene".
class LookCatalogueOfTheGame : public ::testing::Test {
 protected:
  void SetUp() override {
    game.load("GameScene");
    game.frames(1);
  }

  TestEngine game;
};

// A new item must be given the next free number of its part in assets/resources/looks/items.txt
// (numbers already given never change): the message lists the lines to add.
TEST_F(LookCatalogueOfTheGame, EveryItemOfTheSceneHasANumber) {
  const LookCatalogue& catalogue = LookCatalogue::shipped();
  std::string missing;
  int count = 0;
  for (int p = 0; p < lookcode::kPartCount; ++p) {
    const auto part = static_cast<Part>(p);
    int next = 1;
    while (catalogue.entry(part, next)) ++next;
    for (const platform::Image* item : lookitems::itemsOf(*GirlClass::instance, part)) {
      if (!item) continue;
      const LookCatalogue::Values values = lookitems::valuesOf(part, *item);
      if (values[0] == "clear_texture" || catalogue.find(part, values) >= 0) continue;
      std::string line = std::string(LookCatalogue::partName(part)) + " " + std::to_string(next++);
      for (const auto& value : values) line += " " + value;
      missing += line + "\n";
      ++count;
    }
  }
  EXPECT_EQ(count, 0) << "add to assets/resources/looks/items.txt:\n" << missing;
}

// Looks of the game's own items, through the code and back: the same record values.
TEST_F(LookCatalogueOfTheGame, ThousandRandomLooksOfTheGamesItemsComeBackAsTheyWentIn) {
  const LookCatalogue& catalogue = LookCatalogue::shipped();
  std::mt19937 random(3535);
  for (int look = 0; look < 1000; ++look) {
    lookcode::Parts parts(lookcode::kPartCount);
    for (int p = 0; p < lookcode::kPartCount; ++p) {
      int entries = 1;
      while (catalogue.entry(static_cast<Part>(p), entries)) ++entries;
      parts[p] = static_cast<std::uint8_t>(random() % entries);
    }
    Girl worn;
    ASSERT_TRUE(catalogue.fill(worn, parts));
    const auto numbers = catalogue.numbersOf(worn);
    ASSERT_TRUE(numbers);
    const auto decoded = lookcode::decode(lookcode::encode(*numbers));
    ASSERT_EQ(decoded, parts);
    Girl back;
    ASSERT_TRUE(catalogue.fill(back, *decoded));
    for (int p = 0; p < lookcode::kPartCount; ++p)
      ASSERT_EQ(LookCatalogue::valuesOf(back, static_cast<Part>(p)),
                LookCatalogue::valuesOf(worn, static_cast<Part>(p)));
  }
}

TEST_F(LookCatalogueOfTheGame, NumbersNamingNoItemAreRefusedAndLeaveTheRecord) {
  const LookCatalogue& catalogue = LookCatalogue::shipped();
  Girl record;
  record.dresses[0] = "mine";
  for (const auto& [part, number] :
       std::vector<std::pair<Part, int>>{{lookcode::dresses, 200}, {lookcode::background, 200}}) {
    lookcode::Parts parts(lookcode::kPartCount);
    parts[part] = static_cast<std::uint8_t>(number);
    EXPECT_FALSE(catalogue.fill(record, parts)) << LookCatalogue::partName(part);
    EXPECT_EQ(record.dresses[0], "mine");
  }
  ASSERT_TRUE(catalogue.fill(record, lookcode::Parts(lookcode::kPartCount)));
  record.dresses = {"dress_from_elsewhere", "FFFFFFFF", "clear_texture", "FFFFFFFF"};
  std::string unknown;
  EXPECT_FALSE(catalogue.numbersOf(record, &unknown));
  EXPECT_EQ(unknown, "dresses");
}

TEST_F(LookCatalogueOfTheGame, ParseRefusesBadLinesNamingTheLine) {
  for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
           {"hair 1 hair01 FFFFFFFF\nskirt 1 x", "items:2: no part \"skirt\""},
           {"hair 0 hair01 FFFFFFFF", "items:1: the number must be 1 to 255"},
           {"hair 256 hair01 FFFFFFFF", "items:1: the number must be 1 to 255"},
           {"hair 1 hair01", "items:1: hair takes 2 values, not 1"},
           {"body 2 body01\nbody 2 body02", "items:2: body 2 is given twice"}}) {
    try {
      LookCatalogue::parse(text, "items");
      ADD_FAILURE() << text;
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

// Codes made by earlier builds, with the record values they stand for (tests/fixtures/
// designs/look_codes.txt). They must keep decoding to the same look in every later build.
TEST_F(LookCatalogueOfTheGame, CodesOfTheCommittedTableDecodeToTheirLooks) {
  std::ifstream table(testing_support::fixturePath("designs/look_codes.txt"));
  ASSERT_TRUE(table) << "no table of codes";
  int codes = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string code;
    words >> code;
    std::vector<std::string> expected;
    for (std::string value; words >> value;) expected.push_back(value);
    const auto parts = lookcode::decode(code);
    ASSERT_TRUE(parts) << code;
    Girl record;
    ASSERT_TRUE(LookCatalogue::shipped().fill(record, *parts)) << code;
    std::vector<std::string> values;
    for (int p = 0; p < lookcode::kPartCount; ++p)
      for (const auto& value : LookCatalogue::valuesOf(record, static_cast<Part>(p))) values.push_back(value);
    // Lines written before the photo setting end with the back veil: their codes hold 0
    // for the setting, which reads as the clear picture (the first setting is then shown).
    if (expected.size() + 1 == values.size()) {
      EXPECT_EQ((*parts)[lookcode::background], 0) << code;
      EXPECT_EQ(values.back(), "clear_texture") << code;
      values.pop_back();
    }
    EXPECT_EQ(values, expected) << code;
    ++codes;
  }
  EXPECT_GE(codes, 5);
}

}  // namespace
