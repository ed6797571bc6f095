/*
 * Checks the price lookup and the labels it fills on the loaded "GameScene". The fixture loads the
 * scene, takes the live price manager from its static instance and overwrites the prices in
 * memory. The tests then compare three results with those fields: the price looked up for a
 * category name, the texts written into the carousels, and the texts of the reward labels.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "economy/CenaManager.h"
#include "editor/Categories.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

struct PriceRow {
  const char* name;
  // A pointer to member, so the expected price is read from the manager at comparison time, after
  // the fixture has set it.
  Coins CenaManager::*field;
};

// The categories named after carousels (and names of none: the offers without a category),
// with the field that must answer for their price.
const PriceRow kRows[] = {
    {"HairstylePanel", &CenaManager::hairstyle},
    {"BottomParts", &CenaManager::bottom},
    {"Shoes", &CenaManager::shoes},
    {"Dresses", &CenaManager::dresses},
    {"Belts", &CenaManager::belts},
    {"TShirt", &CenaManager::tshirt},
    {"Necklace", &CenaManager::necklace},
    {"Glasses", &CenaManager::glasses},
    {"Purses", &CenaManager::purses},
    {"Earings", &CenaManager::earings},
    {"HairAccessories", &CenaManager::hairAcces},
    {"Bracelets", &CenaManager::bracelets},
    {"HairAccessories3Front", &CenaManager::makeUp},
    {"", &CenaManager::makeUp},
    {"Ui_face03", &CenaManager::makeUp},
    {"dresses", &CenaManager::makeUp},
};

class PriceTable : public ::testing::Test {
 protected:
  void SetUp() override {
    game.load("GameScene");
    // Read only after the load, since the manager under test is the one that belongs to this
    // scene.
    prices = CenaManager::instance;
    ASSERT_NE(prices, nullptr);
    // Distinct prices, so that a name answered by the wrong field shows.
    int next = 11;
    // Counts up from 11 in list order: shoes get 11, dresses 14, makeUp 17 and purses, the last,
    // 23.
    for (auto field : {&CenaManager::shoes, &CenaManager::bottom, &CenaManager::tshirt, &CenaManager::dresses,
                       &CenaManager::necklace, &CenaManager::hairstyle, &CenaManager::makeUp, &CenaManager::bracelets,
                       &CenaManager::belts, &CenaManager::earings, &CenaManager::glasses, &CenaManager::hairAcces,
                       &CenaManager::purses})
      prices->*field = next++;
  }

  TestEngine game;
  // Not owned; set anew for each test by SetUp.
  CenaManager* prices = nullptr;
};

// Names must match by case: "Dresses" answers 14, while "dresses" falls back to the makeUp price,
// 17, as the empty name does.
TEST_F(PriceTable, EachCategoryHasItsOwnPriceAndEveryOtherOfferCostsTheMakeUpPrice) {
  for (const auto& row : kRows)
    EXPECT_EQ(prices->GetPrice(categories::named(row.name)), prices->*row.field) << '"' << row.name << '"';
}

TEST_F(PriceTable, EveryTextOfAPricedCarouselShowsItsPriceAndTheVeilKeepsItsTexts) {
  // Taken before the prices are written, because the veil's labels are later compared with these
  // original texts.
  std::map<const platform::Text*, std::string> sceneTexts;
  for (platform::Node* scroll : prices->scrolls)
    for (const platform::Text* label : scroll->getComponentsInChildren<platform::Text>(true))
      sceneTexts[label] = label->text();
  prices->SetPriceInScrolls();
  ASSERT_EQ(prices->scrolls.size(), 13u) << "all thirteen carousels are listed";
  for (platform::Node* scroll : prices->scrolls) {
    const auto labels = scroll->getComponentsInChildren<platform::Text>(true);
    ASSERT_FALSE(labels.empty()) << scroll->name();
    bool veil = scroll->name() == "HairAccessories3Front";
    for (const platform::Text* label : labels) {
      // The veil has a price too (makeUp, 17), but its labels must not show it.
      const std::string expected =
          veil ? sceneTexts[label] : std::to_string(prices->GetPrice(categories::named(scroll->name())));
      EXPECT_EQ(label->text(), expected) << label->node().path();
    }
  }
}

TEST_F(PriceTable, TheRewardLabelsShowTheirAmounts) {
  // The tree owns these nodes; the manager's fields only point at the texts on them.
  platform::Node& labels = game.tree().addRoot(std::make_unique<platform::Node>("RewardLabels"));
  prices->visitText = &labels.createChild("Visit").addComponent<platform::Text>();
  prices->downloadText = &labels.createChild("Download").addComponent<platform::Text>();
  prices->facebookText = &labels.createChild("Facebook").addComponent<platform::Text>();
  prices->rewardVisit = 5;
  // A negative amount and zero must appear as plain numbers, not be hidden or clamped.
  prices->rewardDownload = -7;
  prices->rewardFacebook = 0;
  prices->SetRewards();
  EXPECT_EQ(prices->visitText->text(), "5");
  EXPECT_EQ(prices->downloadText->text(), "-7");
  EXPECT_EQ(prices->facebookText->text(), "0");
}

}  // namespace
