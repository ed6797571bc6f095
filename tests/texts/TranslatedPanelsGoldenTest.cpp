#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/harness/StateDump.h"
#include "platform/io/DataFolder.h"
#include "platform/scene/Node.h"
#include "platform/store/MemoryStore.h"
#include "support/Golden.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

namespace {

// The texts of the photo panel and of the continue prompt of "GameScene" on a 540 x 960
// screen in a game started in the language given, each cut out where the text's box is
// and compared with tests/golden/<name><suffix>.png: the words, their font and how they fit.
class TranslatedPanelsGolden : public ::testing::TestWithParam<const char*> {
 protected:
  void start() {
    // A last design worth continuing, for the continue prompt; the girl's idle life is still.
    game.engine().files().writeAll("lastDesign.xml",
                                   testing_support::readFile(testing_support::fixturePath("designs/dressed.xml")));
    game.store().setInt("Motion", 0);
    game.store().setString("language", GetParam());
    game.load("GameScene");
    game.frames(2);
  }
  void expectGolden(const std::string& first, const std::string& last, const std::string& name) {
    const platform::Rect a = platform::screenRect(game.node(first)), b = platform::screenRect(game.node(last));
    const int x = static_cast<int>(std::floor(a.x)), top = static_cast<int>(std::floor(std::min(a.y, b.y)));
    const int right = static_cast<int>(std::ceil(b.x + b.width));
    const int bottom = static_cast<int>(std::ceil(std::max(a.y + a.height, b.y + b.height)));
    game.engine().drawer()->draw(game.tree());
    // The screen's rows are read from the bottom.
    testing_support::expectMatchesGolden(
        game.engine().drawer()->readPixels(x, game.tree().screenHeight() - bottom, right - x, bottom - top),
        name + GetParam());
  }
  testing_support::TestEngine game{540, 960};
};

TEST_P(TranslatedPanelsGolden, ThePhotoPanelsTitleAndButtonNames) {
  start();
  game.run(
      "press MainCustomGirl/NextButton\nwait 1.5\npress MainDressUp/NextButton\nwait 1.5\n"
      "press DressCapture/CameraButton\nwait 1.5");
  ASSERT_TRUE(game.isOpen("PhotoPanel"));
  expectGolden("PhotoPanel/Title", "PhotoPanel/Title", "photo_panel_title");
  expectGolden("PhotoPanel/SaveLabel", "PhotoPanel/CloseLabel", "photo_panel_buttons");
}

TEST_P(TranslatedPanelsGolden, TheContinuePromptsQuestion) {
  start();
  game.run("setint LastDesign 1\ncall Managers GirlClass.lastDesign\nwait 1");
  ASSERT_TRUE(game.isOpen("ContinuePrompt"));
  expectGolden("ContinuePrompt/Text", "ContinuePrompt/Text", "continue_prompt");
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedPanelsGolden, ::testing::Values("_ar", "_jp", "_ru"),
                         [](const auto& info) { return std::string(info.param + 1); });

}  // namespace
