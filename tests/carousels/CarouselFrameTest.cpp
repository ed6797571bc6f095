// Who sees a touch when: the input gate copies touches before anyone reads them, and the
// back-layer strips follow their front strip after it moved, all in one frame.
#include <gtest/gtest.h>

#include "carousels/ScrollSnapManager.h"
#include "carousels/ShoesBackground.h"
#include "platform/log/Log.h"
#include "support/TestEngine.h"

namespace {

TEST(CarouselFrame, ATapStepsTheCarouselInTheFrameTheFingerLiftsAndTheBackStripFollowsAtOnce) {
  testing_support::TestEngine game;
  game.load("GameScene");
  game.run("wait 1\npress MainCustomGirl/NextButton\nwait 1.5\npress MainDressUp/ShoesButton\nwait 1.5");
  auto& front = *game.node("MainDressUp/Shoes").getComponent<ScrollSnapManager>();
  const float before = front.panel->anchoredPosition.x;
  platform::log().clearLines();
  game.run("touch began 500 480");
  game.run("touch ended 500 480");
  auto lines = platform::log().lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Desno"), lines.end()) << "the step comes with the lift";
  EXPECT_LT(front.panel->anchoredPosition.x, before);
  ASSERT_NE(ShoesBackground::instance, nullptr);
  EXPECT_EQ(ShoesBackground::instance->panel->anchoredPosition.x, front.panel->anchoredPosition.x)
      << "the back strip stands where the front strip stands in the same frame";
}

}  // namespace
