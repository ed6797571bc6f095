#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/store/MemoryStore.h"
#include "support/Golden.h"
#include "support/TestEngine.h"

namespace {

// The exit dialog of "GameScene" on a 540 x 960 screen, opened with the back key in a game
// started in the language given, compared with tests/golden/exit_dialog<suffix>.png: the
// inside of the dialog, its corners left out (the main screen's sparkles show there).
class ExitDialogGolden : public ::testing::TestWithParam<const char*> {};

TEST_P(ExitDialogGolden, LooksLikeItsGoldenPicture) {
  testing_support::TestEngine game(540, 960);
  game.store().setString("language", GetParam());
  game.load("GameScene");
  game.run("frames 2\nkey escape\nwait 0.8");
  ASSERT_TRUE(game.isOpen("ExitDialog"));
  game.engine().drawer()->draw(game.tree());
  testing_support::expectMatchesGolden(game.engine().drawer()->readPixels(71, 341, 398, 278),
                                       std::string("exit_dialog") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, ExitDialogGolden, ::testing::Values("_eng", "_ar", "_ko", "_ru", "_jp"),
                         [](const auto& info) { return std::string(info.param + 1); });

}  // namespace
