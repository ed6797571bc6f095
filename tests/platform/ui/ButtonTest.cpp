#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

// A button with a look for each state, under a canvas group.
const char* kScene = R"({"nodes": [{"name": "Panel", "components": [{"type": "CanvasGroup"}], "children": [
  {"name": "Button", "rect": {"size": [100, 100]},
   "components": [{"type": "Image", "sprite": "sample_square"},
                  {"type": "Button", "interactable": false, "normalColor": "FF0000FF",
                   "pressedColor": "00FF00FF", "disabledColor": "0000FFFF"}]}]}]})";

const Color kNormal{1, 0, 0, 1}, kPressed{0, 1, 0, 1}, kDisabled{0, 0, 1, 1};

class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.loadText(kScene);
    game.frames(1);
  }
  Button& button() { return *game.node("Panel/Button").getComponent<Button>(); }
  Color look() { return game.node("Panel/Button").getComponent<Image>()->drawColor(); }
  testing_support::TestEngine game;
};

// One that cannot be pressed shows the disabled look whatever is above it, so it is set
// once and the button leaves the frames; made pressable, it shows so at once and follows
// its groups and the finger every frame again.
TEST_F(ButtonTest, ANonInteractableButtonKeepsItsLookOutOfTheFramesAndComesBackWhenMadeInteractable) {
  EXPECT_EQ(look(), kDisabled) << "shown from the start";
  EXPECT_FALSE(button().updating());
  button().setInteractable(true);
  EXPECT_EQ(look(), kNormal) << "at once, not a frame later";
  EXPECT_TRUE(button().updating());
  game.node("Panel").getComponent<CanvasGroup>()->setInteractable(false);
  game.frames(1);
  EXPECT_EQ(look(), kDisabled) << "a group above that stops controls is followed every frame";
  game.node("Panel").getComponent<CanvasGroup>()->setInteractable(true);
  button().setHeld(true);
  game.frames(1);
  EXPECT_EQ(look(), kPressed);
  button().setInteractable(false);
  EXPECT_EQ(look(), kDisabled) << "no pressed look on a button that can no longer react";
  EXPECT_FALSE(button().updating());
  game.node("Panel/Button").setActive(false);
  button().setInteractable(true);
  game.node("Panel/Button").setActive(true);
  EXPECT_EQ(look(), kNormal) << "made interactable while hidden: right when shown again";
}

// A round button whose icon is a child image: while it does nothing, the whole of it is
// faded by its off look, not just its own image; made pressable again, all of it is whole.
TEST(ButtonOffLook, ANonInteractableButtonFadesItselfAndWhatItCarries) {
  testing_support::TestEngine game;
  game.loadText(R"({"nodes": [{"name": "Round", "rect": {"size": [100, 100]},
    "components": [{"type": "Image", "sprite": "sample_square"}, {"type": "Button", "offColor": "FFFFFF80"}],
    "children": [{"name": "Icon", "components": [{"type": "Image", "sprite": "sample_square"}]},
                 {"name": "Label", "active": false, "components": [{"type": "Text", "text": "x"}]}]}]})");
  game.frames(1);
  auto& button = *game.node("Round").getComponent<Button>();
  auto tint = [&](const char* path) { return game.node(path).getComponent<Graphic>()->drawColor(); };
  const Color faded{1, 1, 1, 128.0f / 255};
  for (const bool on : {false, true, false, true}) {
    SCOPED_TRACE(on ? "interactable" : "not interactable");
    button.setInteractable(on);
    game.frames(1);
    for (const char* path : {"Round", "Round/Icon", "Round/Label"}) EXPECT_EQ(tint(path), on ? kWhite : faded) << path;
  }
}

}  // namespace
}  // namespace platform
