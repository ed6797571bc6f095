#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "platform/log/Log.h"
#include "platform/store/MemoryStore.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// A player who taps, drags and presses back at random all over the real game for a few
// minutes of virtual time: no component call may fail, whatever the order of events.
TEST(MonkeyTest, RandomPlayOnTheWholeGameNeverFailsAComponentCall) {
  TestEngine game(540, 960);
  game.store().setInt("Coins", 5000);
  game.load("GameScene");
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> x(0, 539), y(0, 959), kind(0, 9), pause(1, 40);
  std::ostringstream script;
  for (int step = 0; step < 600; ++step) {
    int k = kind(random);
    if (k < 6)
      script << "tap " << x(random) << " " << y(random) << "\n";
    else if (k < 8)
      script << "drag " << x(random) << " " << y(random) << " " << x(random) << " " << y(random) << " 0.2\n";
    else if (k == 8)
      script << "key back\n";
    else
      script << "pause\nresume\n";
    script << "frames " << pause(random) << "\n";
  }
  game.run(script.str());
  for (const auto& line : platform::log().lines()) EXPECT_EQ(line.find("Exception in"), std::string::npos) << line;
}

}  // namespace
