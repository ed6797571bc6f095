#include <gtest/gtest.h>

#include "bridge/TarvaneCMS.h"
#include "platform/log/Log.h"
#include "support/GameScenePaths.h"
#include "support/TestEngine.h"

namespace {

bool loggedContaining(const std::string& text) {
  for (const auto& line : platform::log().lines())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// Host callbacks reach the bridge's declared callbacks only: not its requests, not any
// other component, whatever the message.
TEST(HostFacing, OnlyTheBridgesDeclaredCallbacksAreReachedTheRestIsDroppedWithALogLine) {
  testing_support::TestEngine game;
  game.loadWithBridge("GameScene");
  game.frames(2);
  game.run(R"(callback Dresses setData 100000
callback Dresses setData -1
callback GameManager buttonClicked 13
callback TarvaneCMS StartCMSAction Home
callback TarvaneCMS onCMSReady true
)");
  EXPECT_TRUE(loggedContaining("Host callback setData for 'Dresses' dropped"));
  EXPECT_TRUE(loggedContaining("Host callback buttonClicked for 'GameManager' dropped"));
  EXPECT_TRUE(loggedContaining("Host callback StartCMSAction for 'TarvaneCMS' dropped"));
  EXPECT_TRUE(TarvaneCMS::cmsReady) << "a declared callback still arrives";
  TarvaneCMS::cmsReady = false;
}

TEST(HostFacing, ABoundCallWithAnItemNumberOutsideTheCarouselIsLoggedNotFollowed) {
  testing_support::TestEngine game;
  game.load("GameScene");
  game.frames(2);
  game.run(
      "call MainDressUp/Dresses ScrollSnapManager.setData 100000\ncall MainDressUp/Dresses ScrollSnapManager.setData "
      "-5\n");
  EXPECT_TRUE(loggedContaining("setData: Dresses has no item 100000"));
  EXPECT_TRUE(loggedContaining("setData: Dresses has no item -5"));
}

}  // namespace
