/*
 * Checks how SDL events become engine input: window points are mapped into a letterboxed screen
 * whose y counts up from the bottom, and mouse, finger, key and wheel events then change an
 * InputState. The fixture's event helpers each build one SDL event and pass it to
 * DesktopInput::apply with a 1:1 mapping, so positions can be worked out by hand. Presses,
 * releases and wheel movement belong to one frame, so the fixture's tests that span frames call
 * nextFrame between events.
 */
#include <gtest/gtest.h>

#include "platform/desktop/DesktopInput.h"

namespace platform {
namespace {

TEST(ScreenMappingTest, LetterboxKeepsTheAspectCentred) {
  struct Case {
    SDL_Point output;
    SDL_Rect expected;
  };
  for (const auto& c : std::vector<Case>{
           {{540, 960}, {0, 0, 540, 960}},     // same aspect
           {{1000, 960}, {230, 0, 540, 960}},  // wide window: bars left and right
           {{540, 1200}, {0, 120, 540, 960}},  // tall window: bars above and below
       }) {
    // The 1080 x 1920 design is scaled by the smaller ratio. For 1000 x 960 that is 960 / 1920 =
    // 0.5, which gives 540 x 960 and leaves (1000 - 540) / 2 = 230 pixels on each side.
    SDL_Rect r = letterbox(c.output, 1080, 1920);
    // SDL_Rect is a C struct without ==, so its four numbers are compared as an array.
    EXPECT_EQ((std::array<int, 4>{r.x, r.y, r.w, r.h}),
              (std::array<int, 4>{c.expected.x, c.expected.y, c.expected.w, c.expected.h}))
        << c.output.x << "x" << c.output.y;
  }
}

TEST(ScreenMappingTest, WindowPointsBecomeScreenPixelsFromTheLowerLeft) {
  // A high-density window: 500 x 480 points, 1000 x 960 pixels, the screen letterboxed.
  ScreenMapping m{{500, 480}, {1000, 960}, {230, 0, 540, 960}};
  // There are two pixels per point, so (115, 480) is pixel (230, 960): x is 230 - 230 = 0 and y is
  // 960 - 960 = 0. The other corner, (385, 0), gives 770 - 230 = 540 and 960 - 0 = 960.
  Vec2 lowerLeft = m.toScreen(115, 480);
  Vec2 upperRight = m.toScreen(385, 0);
  EXPECT_FLOAT_EQ(lowerLeft.x, 0);
  EXPECT_FLOAT_EQ(lowerLeft.y, 0);
  EXPECT_FLOAT_EQ(upperRight.x, 540);
  EXPECT_FLOAT_EQ(upperRight.y, 960);
}

class DesktopInputTest : public ::testing::Test {
 protected:
  // One point is one pixel and there are no bars, so only y changes: a window y of 150 becomes 200
  // - 150 = 50.
  ScreenMapping mapping{{100, 200}, {100, 200}, {0, 0, 100, 200}};
  DesktopInput desktop;
  InputState input;

  void send(SDL_Event e) { desktop.apply(e, input, mapping); }
  void mouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    send(e);
  }
  void mouseMove(int x, int y, Uint32 state) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = state;
    send(e);
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, not as points.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    send(e);
  }
  void key(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    send(e);
  }
  // Closes the old frame before DesktopInput opens the new one, so that a release held back from
  // the old frame lands in the new one and is not cleared with it.
  void nextFrame() {
    input.endFrame();
    desktop.beginFrame(input);
  }
};

TEST_F(DesktopInputTest, LeftMouseButtonIsFingerZero) {
  mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 150);
  ASSERT_EQ(input.touches.size(), 1u);
  EXPECT_EQ(input.touches[0].fingerId, 0);
  EXPECT_EQ(input.touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(input.touches[0].position, (Vec2{10, 50}));
  EXPECT_TRUE(input.mouseButtonDown(0));
  nextFrame();
  mouseMove(30, 150, SDL_BUTTON_LMASK);
  EXPECT_EQ(input.touches[0].phase, TouchPhase::Moved);
  EXPECT_EQ(input.pointer, (Vec2{30, 50}));
  nextFrame();
  mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 150);
  EXPECT_EQ(input.touches[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(input.mouseButtonUp(0));
}

TEST_F(DesktopInputTest, ClickWithinOneFrameEndsInTheNextFrame) {
  mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 150);
  mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 150);
  ASSERT_EQ(input.touches.size(), 1u);
  EXPECT_EQ(input.touches[0].phase, TouchPhase::Began);
  // No event is sent here: the release was kept back so that the frame of the press still shows
  // Began.
  nextFrame();
  ASSERT_EQ(input.touches.size(), 1u);
  EXPECT_EQ(input.touches[0].phase, TouchPhase::Ended);
}

TEST_F(DesktopInputTest, OtherButtonsAndHoverMoveNoFinger) {
  mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 150);
  mouseMove(40, 100, 0);
  EXPECT_TRUE(input.touches.empty());
  EXPECT_TRUE(input.mouseButton(1));
  EXPECT_EQ(input.pointer, (Vec2{40, 100}));
}

TEST_F(DesktopInputTest, RealTouchesAreFingersFromOne) {
  finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
  finger(SDL_FINGERDOWN, 91, 0.1f, 0.1f);
  ASSERT_EQ(input.touches.size(), 2u);
  EXPECT_EQ(input.touches[0].fingerId, 1);
  EXPECT_EQ(input.touches[0].position, (Vec2{50, 150}));
  EXPECT_EQ(input.touches[1].fingerId, 2);
  nextFrame();
  finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
  nextFrame();
  // Finger 91 still holds number 2, so the newcomer takes 1 and not 3.
  finger(SDL_FINGERDOWN, 12, 0.2f, 0.2f);  // the freed number is used again
  EXPECT_EQ(input.touches.back().fingerId, 1);
}

TEST_F(DesktopInputTest, KeysKeepTheirCodesAndBackIsEscape) {
  key(SDL_KEYDOWN, SDLK_a);
  key(SDL_KEYDOWN, SDLK_AC_BACK);
  EXPECT_TRUE(input.keyDown('a'));
  EXPECT_TRUE(input.keyDown(kKeyEscape));
  nextFrame();
  key(SDL_KEYDOWN, SDLK_a, true);  // auto-repeat is not a new press
  EXPECT_FALSE(input.keyDown('a'));
  key(SDL_KEYUP, SDLK_a);
  EXPECT_TRUE(input.keyUp('a'));
  EXPECT_FALSE(input.key('a'));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(DesktopWheelTest, WheelNotchesAddUpForTheFrameWhereverTheSystemFlipsThem) {
  ScreenMapping mapping{{100, 200}, {100, 200}, {0, 0, 100, 200}};
  DesktopInput desktop;
  InputState input;
  auto wheel = [&](int x, int y, Uint32 direction) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.x = x;
    e.wheel.y = y;
    e.wheel.direction = direction;
    desktop.apply(e, input, mapping);
  };
  wheel(0, -1, SDL_MOUSEWHEEL_NORMAL);
  wheel(0, -1, SDL_MOUSEWHEEL_NORMAL);
  // A flipped event counts with its sign reversed, so x = 1 adds -1; the two normal notches add up
  // to y = -2.
  wheel(1, 0, SDL_MOUSEWHEEL_FLIPPED);
  EXPECT_FLOAT_EQ(input.scroll.x, -1);
  EXPECT_FLOAT_EQ(input.scroll.y, -2);
  input.endFrame();
  EXPECT_FLOAT_EQ(input.scroll.y, 0) << "a frame's wheel is gone the next frame";
}

}  // namespace
}  // namespace platform
