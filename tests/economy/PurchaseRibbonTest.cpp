#include <gtest/gtest.h>

#include <string>

#include "editor/Categories.h"
#include "platform/scene/Node.h"
#include "platform/store/MemoryStore.h"
#include "support/TestEngine.h"
#include "texts/LocalTexts.h"

using testing_support::TestEngine;

namespace {

// The purchase dialog says what it offers: its ribbon names the item's category in the
// player's language, and the box of a back part shows only for items worn in two parts.
struct OfferCase {
  const char* name;
  const char* language;
  const char* open;  // finger script from the main screen to the open dialog
  const char* ribbon;
  bool backBox;
};

const char* const kLockedDress =
    "press MainCustomGirl/NextButton\nwait 1.5\npress MainDressUp/DressesButton\nwait 1.2\n"
    "tap 500 480\nwait 0.6\ntap 500 480\nwait 1.2\npress MainDressUp/DressesButton\nwait 1";
const char* const kLockedShoes =
    "press MainCustomGirl/NextButton\nwait 1.5\npress MainDressUp/ShoesButton\nwait 1.2\n"
    "tap 500 480\nwait 0.6\ntap 500 480\nwait 0.6\ntap 500 480\nwait 1.2\npress MainDressUp/ShoesButton\nwait 1";
const char* const kLockedLook =
    "press MainCustomGirl/MakeUpButton\nwait 1.2\npress MainCustomGirl/MakeUpPanel/makeUpContent/MakeUp03\nwait 1";

const OfferCase kOffers[] = {
    {"a dress", "_eng", kLockedDress, "Dresses", false},
    {"shoes, worn in two parts", "_eng", kLockedShoes, "Shoes", true},
    {"a make-up look", "_eng", kLockedLook, "Make-up", false},
    {"a dress in French", "_fr", kLockedDress, "Robes", false},
    {"shoes in German", "_de", kLockedShoes, "Schuhe", true},
};

TEST(PurchaseRibbon, NamesTheOfferInThePlayersLanguageAndBoxesOnlyABackPart) {
  for (const OfferCase& c : kOffers) {
    SCOPED_TRACE(c.name);
    TestEngine game;
    game.store().setString("language", c.language);
    game.load("GameScene");
    game.run("frames 2\n" + std::string(c.open));
    ASSERT_TRUE(game.isOpen("PurchaseDialog"));
    EXPECT_EQ(game.text("PurchaseDialog/Ribbon"), c.ribbon);
    EXPECT_EQ(game.active("PurchaseDialog/BackBox"), c.backBox);
    // The price stands under the back part's box, or alone beside the middle of the item.
    const platform::Rect price = game.node("PurchaseDialog/PriceBox").worldRect();
    if (c.backBox) {
      const platform::Rect back = game.node("PurchaseDialog/BackBox").worldRect();
      EXPECT_TRUE(price.max().y <= back.min().y || price.min().y >= back.max().y) << "the boxes overlap";
    } else {
      EXPECT_NEAR(price.centre().y, game.node("PurchaseDialog/ItemPicture").worldRect().centre().y, 6);
    }
  }
}

// Shoes first, then a dress: the second dialog shows no box left over from the first.
TEST(PurchaseRibbon, ABackPartsBoxDoesNotOutliveItsOffer) {
  TestEngine game;
  game.load("GameScene");
  game.run("frames 2\n" + std::string(kLockedShoes) + "\npress PurchaseDialog/CloseButton\nwait 1.2\n" +
           "press MainDressUp/DressesButton\nwait 1.2\ntap 500 480\nwait 0.6\ntap 500 480\nwait 1.2\n" +
           "press MainDressUp/DressesButton\nwait 1");
  ASSERT_TRUE(game.isOpen("PurchaseDialog"));
  EXPECT_EQ(game.text("PurchaseDialog/Ribbon"), "Dresses");
  EXPECT_FALSE(game.active("PurchaseDialog/BackBox"));
}

TEST(PurchaseRibbon, EveryCategoryHasItsNameInEnglish) {
  TestEngine game;
  LocalTexts::apply("_eng");
  for (const categories::Category& category : categories::all()) {
    SCOPED_TRACE(std::string(category.name));
    ASSERT_FALSE(category.offerKey.empty());
    EXPECT_NE(localText(category.offerKey), category.offerKey) << "no English text for the key";
  }
}

}  // namespace
