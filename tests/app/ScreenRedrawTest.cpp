#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/SdlRenderer.h"
#include "support/TestEngine.h"

namespace {

// The software renderer draws a frame again only where it changed from the one before. Along
// a play of the real game (the girl breathing, sparkles, the dress strip opening and
// scrolling, a dress put on), every frame so drawn is, pixel for pixel, the frame drawn whole
// by a renderer that went through the same frames; and a frame at rest draws little of it.
TEST(ScreenRedrawTest, FramesDrawnWhereTheyChangedAreTheWholeFramesPixelForPixel) {
  testing_support::TestEngine game(540, 960);
  game.load("GameScene");
  game.run("frames 2\npress MainCustomGirl/NextButton\nwait 1.5");
  auto changed = platform::makeHeadlessRenderer(540, 960);
  auto whole = platform::makeHeadlessRenderer(540, 960);
  const char* const steps[] = {"frames 1",
                               "frames 1",
                               "frames 3",
                               "frames 40",
                               "press MainDressUp/DressesButton",
                               "frames 2",
                               "frames 5",
                               "frames 40",
                               "tap 500 480",
                               "frames 2",
                               "frames 9",
                               "drag 400 480 100 480 0.3",
                               "frames 7",
                               "frames 1",
                               "frames 60",
                               "press MainDressUp/DressesButton",
                               "frames 3",
                               "frames 40",
                               "frames 1",
                               "frames 1"};
  for (const char* step : steps) {
    game.run(step);
    changed->draw(game.tree());
    whole->redrawWhole();
    whole->draw(game.tree());
    const platform::Picture drawn = changed->readPixels(0, 0, 0, 0), all = whole->readPixels(0, 0, 0, 0);
    ASSERT_EQ(drawn.rgba, all.rgba) << "after " << step << " (drew " << 100 * changed->drawnShare()
                                    << " % of the screen)";
    EXPECT_EQ(whole->drawnShare(), 1);
  }
  // At rest, the next frame only draws the breathing girl and the sparkles again.
  EXPECT_LT(changed->drawnShare(), 0.5);
}

// At rest on dress-up the girl breathes and her hair sways, a pixel or two at a time, while
// sparkles drift across her: a frame draws again around the sparkles and, now and then, over
// the girl where her outline moved, not all of her every frame.
TEST(ScreenRedrawTest, TheIdleGirlIsNotDrawnAgainWholeEveryFrame) {
  testing_support::TestEngine game(1080, 1920);
  game.load("GameScene");
  game.run("frames 2\npress MainCustomGirl/NextButton\nwait 1.5");
  auto renderer = platform::makeHeadlessRenderer(1080, 1920);
  renderer->draw(game.tree());
  constexpr int kFrames = 240;  // a whole breath and a half
  double drawn = 0;
  for (int i = 0; i < kFrames; ++i) {
    game.frames(1);
    renderer->draw(game.tree());
    drawn += renderer->drawnShare();
  }
  EXPECT_LT(drawn / kFrames, 0.1) << "of the screen drawn again a frame, on average";
}

}  // namespace
