#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "carousels/ScrollSnapManager.h"
#include "economy/CenaManager.h"
#include "economy/CoinsManager.h"
#include "editor/Categories.h"
#include "editor/Layers.h"
#include "editor/ObjectContainer.h"
#include "platform/math/Color.h"
#include "platform/scene/Node.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/Soak.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// The item keys the store holds: a sprite name, a space and a colour string.
std::set<std::string> ownedItems(const platform::KeyValueStore& store) {
  static const std::regex kItemKey(R"(\S+ [0-9A-F]{8})");
  std::set<std::string> out;
  for (const auto& [key, value] : store.entries())
    if (std::regex_match(key, kItemKey)) out.insert(key);
  return out;
}

// The carousel item whose key that is, and its category; null for a make-up look.
struct Offer {
  const platform::Image* item = nullptr;
  std::string category;
};
Offer carouselItem(TestEngine& game, const std::string& key) {
  for (ScrollSnapManager* carousel : game.tree().findAll<ScrollSnapManager>(true))
    for (const platform::Image* item : carousel->images)
      if (layers::itemKey(*item) == key) return {item, carousel->node().name()};
  return {};
}

// Where the buttons are that react now and have their centre on the screen, in tree order.
std::vector<platform::Rect> liveButtons(TestEngine& game) {
  std::vector<platform::Rect> out;
  const platform::Rect screen{0, 0, static_cast<float>(game.tree().screenWidth()),
                              static_cast<float>(game.tree().screenHeight())};
  for (platform::Button* button : game.tree().findAll<platform::Button>(false)) {
    platform::Rect r = button->node().worldRect();
    if (button->canReact() && screen.contains(r.centre())) out.push_back(r);
  }
  return out;
}

// A player who taps, drags and presses back at random all over the real game for a few
// minutes of virtual time (`make soak` plays far longer, under the sanitizers). After every step: no component call
// failed, the coins lost are the prices of the items newly owned, and each item bought is the one the purchase dialog
// showed and is put on.
TEST(MonkeyTest, RandomPlayOnTheWholeGameKeepsCoinsAndPurchasesHonest) {
  TestEngine game(540, 960);
  game.store().setInt("Coins", 5000);
  game.load("GameScene");
  const long long steps = testing_support::soakCount("MIRELLE_SOAK_EVENTS", 2000);
  std::mt19937 random(static_cast<unsigned>(testing_support::soakCount("MIRELLE_SOAK_SEED", 20261223)));
  std::uniform_int_distribution<int> x(0, 539), y(0, 959), kind(0, 9), pause(1, 40);
  const platform::Image& dialogPicture = *game.node("PurchaseDialog/ItemPicture").getComponent<platform::Image>();
  std::set<std::string> owned = ownedItems(game.store());
  auto coins = [] { return static_cast<long long>(CoinsManager::instance->curCoins); };
  long long balance = coins();
  int purchases = 0;
  long long played = 0;
  for (long long step = 0; step < steps; ++step) {
    std::ostringstream script;
    int k = kind(random);
    std::vector<platform::Rect> buttons = liveButtons(game);
    if (k < 3 || (k < 6 && buttons.empty())) {
      script << "tap " << x(random) << " " << y(random) << "\n";
    } else if (k < 6) {  // players aim at buttons more often than at empty space
      platform::Rect r = buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random)];
      script << "tap " << static_cast<int>(r.x + r.width / 2) << " " << static_cast<int>(960 - r.y - r.height / 2)
             << "\n";
    } else if (k < 8) {
      script << "drag " << x(random) << " " << y(random) << " " << x(random) << " " << y(random) << " 0.2\n";
    } else if (k == 8) {
      script << "key back\n";
    } else {
      script << "pause\nresume\n";
    }
    script << "frames " << pause(random) << "\n";
    game.run(script.str());
    SCOPED_TRACE("step " + std::to_string(step) + ": " + script.str());

    long long paid = 0;
    const std::set<std::string> now = ownedItems(game.store());
    for (const std::string& key : now) {
      if (owned.count(key)) continue;
      ++purchases;
      const std::string sprite = key.substr(0, key.find(' '));
      EXPECT_EQ(dialogPicture.spriteName(), sprite) << key << " was bought, the dialog showed another item";
      Offer offer = carouselItem(game, key);
      paid += CenaManager::instance->GetPrice(offer.category);
      if (!offer.item) continue;  // a make-up look: its category is the empty name
      EXPECT_EQ(platform::toColorString(dialogPicture.color()), key.substr(key.find(' ') + 1)) << key;
      const categories::Category* category = categories::named(offer.category);
      ASSERT_NE(category, nullptr) << offer.category;
      const platform::Node* layer = ObjectContainer::instance->*category->frontLayer();
      EXPECT_EQ(layer->getComponent<platform::Image>()->spriteName(), sprite) << key << " was bought, not put on";
    }
    if (paid > 0)
      EXPECT_EQ(balance - coins(), paid) << "coins lost against the prices of the items newly owned";
    else
      EXPECT_GE(coins(), balance) << "coins lost with no item bought";
    owned = now;
    balance = coins();
    if (step % 1000 == 999) testing_support::expectNoFailedCallLogged();
    if (::testing::Test::HasFailure()) break;
    ++played;
  }
  testing_support::expectNoFailedCallLogged();
  RecordProperty("purchases", purchases);
  testing_support::reportSoakFigure("events played", played);
}

}  // namespace
