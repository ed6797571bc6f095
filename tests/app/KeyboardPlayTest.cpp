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
    for (int i = 0; i < 40 && focused() != path; ++i) key(platform::kKeyTab);
    ASSERT_EQ(focused(), path);
  }
  void key(int code) {
    if (code < (1 << 24)) {
      game.run("key " + std::to_string(code));
      return;
    }
    game.engine().input().pressKey(code);  // codes above 2^24 do not survive the harness's number
    game.frames(1);
    game.engine().input().releaseKey(code);
    game.frames(1);
  }

  TestEngine game;
};

TEST_F(KeyboardPlay, OneFullChoiceWithTheKeyboardPutsTheDressOn) {
  focus("MainCustomGirl/NextButton");
  key(platform::kKeyEnter);
  game.run("wait 2");
  focus("MainDressUp/DressesButton");
  key(platform::kKeyEnter);
  game.run("wait 1.2");
  EXPECT_TRUE(game.isOpen("MainDressUp/Dresses"));
  key(platform::kKeyRight);  // the second dress (the first one in blue with flowers), owned from the first start
  game.run("wait 1.2");
  EXPECT_EQ(focused(), "MainDressUp/DressesButton") << "the focus stays on the chooser's button";
  key(platform::kKeyEnter);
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
  key(platform::kKeyLeft);
  game.run("wait 1");
  EXPECT_NEAR(strip(), start, 1);
  game.run("press MainCustomGirl/HairButton\nwait 1.5");  // closed: the keys do nothing
  float closed = strip();
  key(platform::kKeyRight);
  game.run("wait 1");
  EXPECT_EQ(strip(), closed);
}

}  // namespace
