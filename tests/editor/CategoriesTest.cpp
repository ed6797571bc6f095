/*
 * Walks the category table once and checks each row against the loaded game scene. Carousel node
 * names go into a set first and each category removes its own, so a category without a carousel
 * fails inside the loop and a carousel without a category is left over after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "carousels/BackLayerCarousel.h"
#include "carousels/ScrollSnapManager.h"
#include "economy/CenaManager.h"
#include "editor/Categories.h"
#include "editor/ObjectContainer.h"
#include "platform/scene/Node.h"
#include "support/TestEngine.h"

namespace {

// The category table and the scene agree: every category has its carousel, its layers on
// each stage, its back-layer carousel and its price; every carousel of the scene is a category.
TEST(Categories, TheTableAndTheSceneAgree) {
  testing_support::TestEngine game;
  game.load("GameScene");
  const ObjectContainer& oc = *ObjectContainer::instance;
  const CenaManager& prices = *CenaManager::instance;
  std::set<std::string> carousels;
  for (ScrollSnapManager* carousel : game.tree().findAll<ScrollSnapManager>(true))
    carousels.insert(carousel->node().name());
  std::set<Buttons> buttons;
  for (const auto& c : categories::all()) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_TRUE(carousels.erase(std::string(c.name))) << "no carousel node of that name";
    EXPECT_TRUE(buttons.insert(c.button).second) << "a second category on button " << buttonName(c.button);
    // Addresses are compared: both lookups must hand back this very row, not an equal copy.
    EXPECT_EQ(categories::named(c.name), &c);
    EXPECT_EQ(categories::ofButton(c.button), &c);
    EXPECT_NE(oc.wornOn(c), nullptr);
    EXPECT_NE(oc.front(c).dressUp, nullptr);
    EXPECT_NE(oc.front(c).capture, nullptr);
    const bool hasBack = c.backCarousel != categories::BackCarousel::none;
    EXPECT_EQ(c.hasBack(), hasBack);
    EXPECT_EQ(oc.back(c).dressUp != nullptr, hasBack);
    EXPECT_EQ(oc.back(c).capture != nullptr, hasBack);
    EXPECT_EQ(backCarouselOf(c.backCarousel) != nullptr, hasBack);
    // An assertion, because the next check dereferences the field. A category with no price name
    // is expected to cost the make-up price.
    ASSERT_TRUE(c.price.empty() || prices.priceField(c.price)) << "no price field '" << c.price << "'";
    EXPECT_EQ(prices.GetPrice(&c), c.price.empty() ? prices.makeUp : *prices.priceField(c.price));
    const auto& scrolls = prices.scrolls;
    EXPECT_TRUE(std::any_of(scrolls.begin(), scrolls.end(), [&](auto* n) { return n && n->name() == c.name; }))
        << "the price table does not list its carousel";
  }
  // The message is built only when the check fails, so begin() is not dereferenced on an empty
  // set.
  EXPECT_TRUE(carousels.empty()) << "a carousel that is no category: " << *carousels.begin();
  // A name or button outside the table gives a null pointer.
  EXPECT_EQ(categories::named("MakeUp"), nullptr);
  EXPECT_EQ(categories::ofButton(Buttons::skintone), nullptr);
}

}  // namespace
