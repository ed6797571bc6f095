/*
 * Drives a manual clock by fractions, a whole day and a jump, then checks that the system clock
 * yields a valid date.
 */
#include <gtest/gtest.h>

#include "platform/time/Clock.h"

namespace platform {
namespace {

TEST(ClockTest, ManualClockAddsUpFractionsAndJumps) {
  ManualClock clock({2020, 2, 28, 23, 59, 59});
  clock.advance(0.4);
  // The sum is 0.8, still the same second; the third step makes it 1.2 and carries into the leap
  // day.
  clock.advance(0.4);
  EXPECT_EQ(clock.now(), (DateTime{2020, 2, 28, 23, 59, 59}));
  clock.advance(0.4);
  EXPECT_EQ(clock.now(), (DateTime{2020, 2, 29, 0, 0, 0}));
  clock.advance(24 * 3600);
  EXPECT_EQ(clock.now(), (DateTime{2020, 3, 1, 0, 0, 0}));
  clock.set({2019, 3, 5, 14, 7, 9});
  EXPECT_EQ(clock.now(), (DateTime{2019, 3, 5, 14, 7, 9}));
}

TEST(ClockTest, SystemClockGivesAValidLocalTime) {
  const DateTime now = SystemClock().now();
  EXPECT_EQ(parseDefault(formatDefault(now)), now);
  EXPECT_GE(now.year, 2024);
}

}  // namespace
}  // namespace platform
