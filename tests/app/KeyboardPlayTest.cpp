// Keyboard play on the real "GameScene": Tab to a category button, Enter opens its chooser,
// the arrow keys and the mouse wheel step the carousel, Enter confirms, all through the harness.
#include <gtest/gtest.h>

#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "support/GameScenePaths.h"
#include "support/TestEngine.h"

namespace {

using testing_support::kDressUp;
using testing_support::TestEngine;

class KeyboardPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    game.load("GameScene");
    game.run("wait 1.5");
  }
  std::string focused() {
    for (auto* system : game.tree().findAll<platform::EventSystem>(false))
      if (const platform::Button* button = system->focus().focused()) return button->node().path();
    return "";
  }
  // Tabs until `path` has the focus; fails after a full round without it.
  void focus(const std::string& path) {
    for (int i = 0; i < 40 && focused() != path; ++i) key("tab");
    ASSERT_EQ(focused(), path);
  }
  void key(const std::string& name) { game.run("key " + name); }

  TestEngine game;
};

TEST_F(KeyboardPlay, OneFullChoiceWithTheKeyboardPutsTheDressOn) {
  focus("MainCustomGirl/NextButton");
  key("enter");
  game.run("wait 2");
  focus("MainDressUp/DressesButton");
  key("enter");
  game.run("wait 1.2");
  EXPECT_TRUE(game.isOpen("MainDressUp/Dresses"));
  key("right");  // the second dress (the first one in blue with flowers), owned from the first start
  game.run("wait 1.2");
  EXPECT_EQ(focused(), "MainDressUp/DressesButton") << "the focus stays on the chooser's button";
  key("enter");
  game.run("wait 1.2");
  EXPECT_EQ(game.sprite(kDressUp + "dressesContainerDressUp"), "dress01");
  EXPECT_EQ(game.color(kDressUp + "dressesContainerDressUp"), "8FC8F0FF");
  EXPECT_EQ(game.sprite(kDressUp + "dressesContainerDressUp/Image"), "dress01_flowers");
}

TEST_F(KeyboardPlay, TheWheelAndTheArrowsStepOnlyTheOpenCarousel) {
  game.run("press MainCustomGirl/HairButton\nwait 1.5");
  auto strip = [&] { return game.node("MainCustomGirl/HairstylePanel/Viewport/Content").rect().anchoredPosition.x; };
  float start = strip();
  game.engine().input().scroll = {0, -1};  // the wheel turned towards the player: the next item
  game.run("wait 1");
  float next = strip();
  EXPECT_LT(next, start);
  key("left");
  game.run("wait 1");
  EXPECT_NEAR(strip(), start, 1);
  game.run("press MainCustomGirl/HairButton\nwait 1.5");  // closed: the keys do nothing
  float closed = strip();
  key("right");
  game.run("wait 1");
  EXPECT_EQ(strip(), closed);
}

}  // namespace
