#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "carousels/ScrollSnapManager.h"
#include "designs/DisableSavedNotification.h"
#include "economy/CenaManager.h"
#include "economy/CoinsManager.h"
#include "economy/DailyLadder.h"
#include "editor/Categories.h"
#include "editor/Layers.h"
#include "editor/ObjectContainer.h"
#include "menus/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/input/InputState.h"
#include "platform/math/Color.h"
#include "platform/scene/Node.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ScrollStrip.h"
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
  const categories::Category* category = nullptr;
};
Offer carouselItem(TestEngine& game, const std::string& key) {
  for (ScrollSnapManager* carousel : game.tree().findAll<ScrollSnapManager>(true))
    for (const platform::Image* item : carousel->images)
      if (layers::itemKey(*item) == key) return {item, carousel->category()};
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
      if (!offer.item) continue;  // a make-up look: it has no category
      EXPECT_EQ(platform::toColorString(dialogPicture.color()), key.substr(key.find(' ') + 1)) << key;
      ASSERT_NE(offer.category, nullptr) << key << ": its carousel is no category";
      const platform::Node* layer = ObjectContainer::instance->wornOn(*offer.category);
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

namespace {

// A player with fast fingers: double and triple taps 0 to 12 frames apart, two fingers at
// once, drags from buttons and strips to anywhere, the back key, driven frame by frame so
// that the rules are checked after every frame: coins + prices of the items owned = start +
// rewards; an item is bought only from a purchase dialog fully shown for its settle time
// and showing that item; the popup the dump names as open is visible; at most one popup is
// open besides the notices that close themselves. A few seeds in `make test`, many in
// `make soak`.
class FastFingers : public ::testing::Test {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;

  void SetUp() override {
    game.store().setInt("Coins", 5000);
    game.load("GameScene");
  }

  platform::InputState& input() { return game.engine().input(); }
  platform::Modal& dialog() { return *game.node("PurchaseDialog").getComponent<platform::Modal>(); }

  // One frame, then the rules.
  void frame() {
    game.frames(1);
    check();
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  void tap(platform::Vec2 at) {
    input().beginTouch(0, at);
    frame();
    input().endTouch(0, at);
    frame();
  }

  void check() {
    const std::set<std::string> now = ownedItems(game.store());
    long long paid = 0;
    for (const std::string& key : now) {
      if (owned.count(key)) continue;
      ++purchases;
      EXPECT_TRUE(dialogSettled) << key << " was bought from a dialog not fully shown for its settle time";
      EXPECT_EQ(game.image("PurchaseDialog/ItemPicture").spriteName(), key.substr(0, key.find(' ')))
          << key << " was bought, the dialog showed another item";
      paid += CenaManager::instance->GetPrice(carouselItem(game, key).category);
    }
    const long long gained = static_cast<long long>(CoinsManager::instance->curCoins) - balance + paid;
    EXPECT_TRUE(gained == 0 || rewards.count(gained)) << gained << " coins came from no reward";
    owned = now;
    balance = static_cast<long long>(CoinsManager::instance->curCoins);
    dialogSettled = dialog().settled();

    const platform::Animator* tracked = MenuManager::instance->temp;
    if (tracked && tracked->getBool("IsOpen")) {
      EXPECT_TRUE(tracked->node().activeInHierarchy()) << tracked->node().path() << " is named open but hidden";
    }
    std::vector<std::string> open;
    for (const platform::Modal* modal : game.tree().findAll<platform::Modal>(false))
      if (modal->open() && !modal->fullScreenMenu && !modal->node().getComponent<DisableSavedNotification>())
        open.push_back(modal->node().path());
    EXPECT_LE(open.size(), 1u) << open.front() << " and " << open.back() << " are open together";
  }

  void play(unsigned seed, long long steps) {
    std::mt19937 random(seed);
    auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    auto anywhere = [&] {
      return platform::Vec2{static_cast<float>(uniform(0, kWidth - 1)), static_cast<float>(uniform(0, kHeight - 1))};
    };
    // Players aim at buttons and strips more often than at empty space.
    auto aimed = [&] {
      std::vector<platform::Rect> targets = liveButtons(game);
      for (platform::ScrollStrip* strip : game.tree().findAll<platform::ScrollStrip>(false))
        if (strip->canReact()) targets.push_back(strip->node().worldRect());
      if (targets.empty() || uniform(0, 3) == 0) return anywhere();
      return targets[static_cast<std::size_t>(uniform(0, static_cast<int>(targets.size()) - 1))].centre();
    };
    owned = ownedItems(game.store());
    balance = static_cast<long long>(CoinsManager::instance->curCoins);
    for (const LadderStep& step : kDailyLadder) rewards.insert(step.coins);
    rewards.insert({CenaManager::instance->rewardVisit, CenaManager::instance->rewardDownload,
                    CenaManager::instance->rewardFacebook});
    for (long long step = 0; step < steps && !::testing::Test::HasFailure(); ++step) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
      const platform::Vec2 at = aimed();
      switch (uniform(0, 7)) {
        case 0:
        case 1: {  // a double or triple tap on one spot
          const int taps = uniform(2, 3);
          for (int i = 0; i < taps; ++i) {
            tap(at);
            if (i + 1 < taps) frames(uniform(0, 12));
          }
          break;
        }
        case 2:
          tap(at);
          break;
        case 3: {  // two fingers, lifted in either order
          const platform::Vec2 other = aimed();
          input().beginTouch(0, at);
          input().beginTouch(1, other);
          frames(uniform(1, 8));
          input().endTouch(uniform(0, 1), uniform(0, 1) ? at : other);
          frame();
          input().endTouch(0, at);
          input().endTouch(1, other);
          frame();
          break;
        }
        case 4: {  // a drag from a button or strip to anywhere
          const platform::Vec2 to = anywhere();
          const int moves = uniform(1, 12);
          input().beginTouch(0, at);
          frame();
          for (int i = 1; i <= moves; ++i) {
            input().moveTouch(0, at + (to - at) * (static_cast<float>(i) / static_cast<float>(moves)));
            frame();
          }
          input().endTouch(0, to);
          frame();
          break;
        }
        case 5:
          input().pressKey(platform::kKeyEscape);
          frame();
          input().releaseKey(platform::kKeyEscape);
          frame();
          break;
        default:
          frames(uniform(1, 40));
      }
      if (step % 500 == 499) testing_support::expectNoFailedCallLogged();
    }
    testing_support::expectNoFailedCallLogged();
  }

  TestEngine game{kWidth, kHeight};
  std::set<std::string> owned;
  std::set<long long> rewards;
  long long balance = 0;
  bool dialogSettled = false;
  int purchases = 0;
};

TEST_F(FastFingers, NeverBuyUnseenAndKeepPopupsAndCoinsHonest) {
  const bool soak = testing_support::soakRequested("MIRELLE_SOAK_EVENTS");
  const long long seeds = soak ? 20 : 3;
  const long long steps = testing_support::soakCount("MIRELLE_SOAK_EVENTS", 2400) / seeds;
  const auto first = static_cast<unsigned>(testing_support::soakCount("MIRELLE_SOAK_SEED", 20270101));
  for (long long seed = 0; seed < seeds && !HasFailure(); ++seed) {
    if (seed > 0) SetUp();
    play(first + static_cast<unsigned>(seed), steps);
  }
  RecordProperty("purchases", purchases);
  testing_support::reportSoakFigure("fast-finger steps", seeds * steps);
}

}  // namespace
