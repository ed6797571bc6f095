#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "carousels/Randomizer.h"
#include "carousels/ScrollSnapManager.h"
#include "economy/CoinsManager.h"
#include "editor/Categories.h"
#include "editor/GameManager.h"
#include "editor/KeepPin.h"
#include "editor/Layers.h"
#include "editor/ObjectContainer.h"
#include "platform/scene/Node.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

constexpr std::string_view kClear = "clear_texture";

// The real "GameScene" on the dress-up screen, with about two items in three of every
// carousel owned and the rest locked.
struct DressUp {
  TestEngine game;

  DressUp() {
    // The girl's idle life (a blink on the stage) changes with time, not with the dice.
    game.store().setInt("Motion", 0);
    game.load("GameScene");
    game.frames(1);
    for (ScrollSnapManager* carousel : game.tree().findAll<ScrollSnapManager>(true))
      for (std::size_t i = 0; i < carousel->images.size(); ++i)
        if (i % 3 != 2) game.store().setString(layers::itemKey(*carousel->images[i]), "");
    tapNode("MainCustomGirl/NextButton");
    game.run("wait 1.5");
  }

  void tapNode(const std::string& path) { game.tapNode(path); }

  Randomizer& dice() { return *game.node("MainDressUp/DiceButton").getComponent<Randomizer>(); }
  KeepPin& pin(std::string_view category) {
    return *game.node("MainDressUp/Keep" + std::string(category)).getComponent<KeepPin>();
  }
};

// What the dress-up stage shows: per layer its flag, sprite and tint, and those of its second picture.
std::map<std::string, std::string> stage(TestEngine& game) {
  std::map<std::string, std::string> out;
  for (const auto& layer : game.node("MainDressUp/DressUpStage").children()) {
    std::string& seen = out[layer->name()];
    if (const platform::Image* image = layers::imageOf(layer.get()))
      seen = std::string(layer->activeSelf() ? "shown " : "hidden ") + layers::itemKey(*image);
    if (const platform::Image* second = layers::secondPicture(layer.get()))
      seen += " / " + std::string(second->node().activeSelf() ? "" : "hidden ") + layers::itemKey(*second);
  }
  return out;
}

// What a category's layers on the dress-up stage show.
std::string worn(const categories::Category& c) {
  const ObjectContainer& oc = *ObjectContainer::instance;
  std::string out = layers::itemKey(*layers::imageOf(oc.front(c).dressUp));
  if (const auto* second = layers::secondPicture(oc.front(c).dressUp)) out += " / " + layers::itemKey(*second);
  if (c.hasBack()) out += " / " + layers::itemKey(*layers::imageOf(oc.back(c).dressUp));
  return out;
}

bool wearsSomething(const categories::Category& c) {
  return layers::imageOf(ObjectContainer::instance->front(c).dressUp)->spriteName() != kClear;
}

std::vector<const categories::Category*> dressUpCategories() {
  std::vector<const categories::Category*> out;
  for (const auto& c : categories::all())
    if (c.phase == categories::Phase::dressUp) out.push_back(&c);
  return out;
}

// Confirms the items of a roll as a player does: opens the category's chooser with its
// button, brings the item to the centre, presses the button again. The buttons' clicks run
// directly, so the test does not wait out the button lock between them.
void confirmByHand(TestEngine& game, const std::vector<Randomizer::Draw>& draws) {
  for (const auto& draw : draws) {
    const categories::Category& c = *categories::named(draw.category);
    platform::Node& button = game.node("MainDressUp/" + draw.category + "Button");
    button.getComponent<platform::Button>()->onClick().invoke();
    game.frames(1);  // the panel shows
    auto* carousel = game.node("MainDressUp/" + draw.category).getComponent<ScrollSnapManager>();
    carousel->panel->anchoredPosition.x = static_cast<float>(-carousel->imageDistance * draw.position);
    game.frames(1);
    ASSERT_EQ(GameManager::instance->pendingRecord().itemKey(), draw.itemKey) << c.name;
    button.getComponent<platform::Button>()->onClick().invoke();
  }
  game.frames(70);  // the panels close and the button lock ends
}

// Every picture of the dress-up stage as it stands, to be put back.
class StageCopy {
 public:
  explicit StageCopy(TestEngine& game) { gather(game.node("MainDressUp/DressUpStage")); }
  void putBack() const {
    for (const auto& p : pictures_) {
      p.image->node().setActive(p.shown);
      p.image->setSprite(p.sprite);
      p.image->setColor(p.color);
    }
  }

 private:
  struct Picture {
    platform::Image* image;
    bool shown;
    platform::Sprite sprite;
    platform::Color color;
  };
  void gather(platform::Node& node) {
    for (const auto& child : node.children()) {
      if (auto* image = child->getComponent<platform::Image>())
        pictures_.push_back({image, child->activeSelf(), image->sprite(), image->color()});
      gather(*child);
    }
  }
  std::vector<Picture> pictures_;
};

// A hundred rolls with pins set one after another. After each roll the stage is put back as
// it was and the same items are chosen by hand; both must leave the stage the same.
TEST(Randomizer, AHundredSeededRollsPutOnOnlyOwnedItemsNeverClashKeepThePinnedAndMatchChoosingByHand) {
  DressUp game;
  const auto kinds = dressUpCategories();
  int dresses = 0, separates = 0;
  for (int roll = 0; roll < 100; ++roll) {
    SCOPED_TRACE("roll " + std::to_string(roll));
    // A pin goes in every eight rolls and comes out again thirty-two rolls later.
    auto togglePin = [&](int n) { game.tapNode("MainDressUp/Keep" + std::string(kinds[n % kinds.size()]->name)); };
    if (roll % 8 == 3) togglePin(roll / 8);
    if (roll % 8 == 7 && roll >= 32) togglePin(roll / 8 - 4);
    game.game.run("wait 0.1");
    std::map<std::string_view, std::string> before;
    for (const auto* c : kinds) before[c->name] = worn(*c);
    const StageCopy beforeRoll(game.game);
    game.tapNode("MainDressUp/DiceButton");
    ASSERT_FALSE(game.dice().lastRoll().empty());
    for (const auto* c : kinds) {
      if (game.pin(c->name).kept) {
        EXPECT_EQ(worn(*c), before[c->name]) << c->name << " is pinned";
      }
      const platform::Image& front = *layers::imageOf(ObjectContainer::instance->front(*c).dressUp);
      if (wearsSomething(*c)) {
        EXPECT_TRUE(game.game.store().hasKey(layers::itemKey(front))) << c->name << " locked";
      }
      for (const auto* other : kinds) {
        if (categories::exclusive(*c, *other)) {
          EXPECT_FALSE(wearsSomething(*c) && wearsSomething(*other)) << c->name << " with " << other->name;
        }
      }
    }
    for (const auto& draw : game.dice().lastRoll()) {
      EXPECT_TRUE(game.game.store().hasKey(draw.itemKey)) << draw.itemKey;
      EXPECT_FALSE(game.pin(draw.category).kept) << draw.category;
      dresses += draw.category == "Dresses";
      separates += draw.category == "TShirt";
    }
    EXPECT_FALSE(CoinsManager::instance->deciding()) << "the dice offered a purchase";
    game.game.run("frames 1");  // the layers that follow her clothes (the bare torso) catch up
    const auto rolledStage = stage(game.game);
    const auto draws = game.dice().lastRoll();
    beforeRoll.putBack();
    confirmByHand(game.game, draws);
    ASSERT_EQ(stage(game.game), rolledStage);
  }
  EXPECT_GT(dresses, 0);
  EXPECT_GT(separates, 0);
}

// One roll chosen again with a finger: buttons and carousel taps.
TEST(Randomizer, ARollEqualsTheSameItemsChosenWithAFinger) {
  DressUp game;
  const StageCopy beforeRoll(game.game);
  game.tapNode("MainDressUp/DiceButton");
  game.game.run("frames 1");  // the layers that follow her clothes (the bare torso) catch up
  const auto rolledStage = stage(game.game);
  const auto draws = game.dice().lastRoll();
  ASSERT_FALSE(draws.empty());
  beforeRoll.putBack();
  game.game.run("wait 1.2");
  for (const auto& draw : draws) {
    game.tapNode("MainDressUp/" + draw.category + "Button");
    game.game.run("wait 1.2");
    for (int i = 0; i < draw.position; ++i) game.game.run("tap 500 480\nwait 1.2");
    game.tapNode("MainDressUp/" + draw.category + "Button");
    game.game.run("wait 1.2");
  }
  EXPECT_EQ(stage(game.game), rolledStage);
}

TEST(Randomizer, TheDiceAndThePinsReactOnlyWithNoChooserOpen) {
  DressUp game;
  game.tapNode("MainDressUp/DressesButton");
  game.game.run("wait 1.2");
  const auto before = stage(game.game);
  EXPECT_THROW(game.game.run("press MainDressUp/DiceButton"), platform::ScriptError);
  EXPECT_THROW(game.game.run("press MainDressUp/KeepShoes"), platform::ScriptError);
  game.dice().roll();  // a call that slips past the button changes nothing either
  EXPECT_EQ(stage(game.game), before);
  EXPECT_TRUE(game.dice().lastRoll().empty());
  game.tapNode("MainDressUp/DressesButton");
  game.game.run("wait 1.2");
  game.tapNode("MainDressUp/KeepShoes");
  EXPECT_TRUE(game.pin("Shoes").kept);
  game.tapNode("MainDressUp/DiceButton");
  EXPECT_FALSE(game.dice().lastRoll().empty());
}

}  // namespace
