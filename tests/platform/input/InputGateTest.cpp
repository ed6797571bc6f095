#include <gtest/gtest.h>

#include "platform/input/InputGate.h"

namespace platform {
namespace {

// Frames of raw input through the gate, as the engine runs them: the gate watches, the
// frame reads, the input's edges are cleared.
class InputGateTest : public ::testing::Test {
 protected:
  // Whether the gate lets finger `finger`'s touch through in this frame (false: no touch).
  bool frame(int finger = 0) {
    gate.watch(input);
    bool passed = false;
    for (const Touch& touch : input.touches)
      if (touch.fingerId == finger) passed = gate.admits(touch);
    input.endFrame();
    return passed;
  }

  InputState input;
  InputGate gate;
};

TEST_F(InputGateTest, AFingerDownAtTheBlockOrDuringItIsDroppedUntilLifted) {
  input.beginTouch(0, {10, 10});
  EXPECT_TRUE(frame());
  gate.block(input);
  EXPECT_TRUE(gate.blocked());
  input.beginTouch(1, {20, 20});
  EXPECT_FALSE(frame(1)) << "nothing passes while blocked";
  gate.release();
  input.moveTouch(0, {12, 10});
  EXPECT_FALSE(frame(0)) << "down when the block began";
  input.endTouch(1, {20, 20});
  EXPECT_FALSE(frame(1)) << "down while blocked, lifted after the release";
  input.endTouch(0, {12, 10});
  EXPECT_FALSE(frame(0));
  // Lifted: the same fingers' next touches pass, also one that begins and ends in one frame.
  input.beginTouch(0, {30, 30});
  EXPECT_TRUE(frame(0));
  input.beginTouch(1, {40, 40});
  input.endTouch(1, {40, 40});
  EXPECT_TRUE(frame(1));
}

TEST_F(InputGateTest, AFingerLiftedAndTappedAgainRightAfterwardsPasses) {
  gate.block(input);
  input.beginTouch(0, {10, 10});
  EXPECT_FALSE(frame());
  input.endTouch(0, {10, 10});
  EXPECT_FALSE(frame());
  gate.release();
  input.beginTouch(0, {10, 10});
  input.endTouch(0, {10, 10});
  EXPECT_TRUE(frame()) << "a new touch of the finger, in the frame after it was lifted";
}

TEST_F(InputGateTest, AReleaseWithoutABlockAndTouchesWithoutOneAreLeftAlone) {
  gate.release();
  input.beginTouch(2, {5, 5});
  EXPECT_TRUE(frame(2));
  input.endTouch(2, {5, 5});
  EXPECT_TRUE(frame(2));
}

}  // namespace
}  // namespace platform
