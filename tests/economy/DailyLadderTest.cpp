/*
 * Checks the daily reward rules as plain functions, without a scene or a store. dailyGrant turns
 * the last grant, the stored day and the present time into a ladder step, or null when nothing is
 * due. From 24 hours on it grants the stored day, and from 48 hours on it starts over at day 1.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "economy/DailyLadder.h"

namespace {

using platform::DateTime;

const DateTime kLast{2026, 3, 1, 9, 0, 0};

// Hours may be fractional or negative: 23.999 gives 86396.4 seconds, just short of a day, and -5
// puts the clock before the last grant.
DateTime hoursAfterLast(double hours) { return platform::addSeconds(kLast, hours * 3600); }

struct Case {
  const char* what;
  std::optional<DateTime> last;
  // The day to be granted next, not the one granted last: a stored 2 after 24 hours grants day 2.
  std::int64_t storedDay;
  double hoursLater;
  int grantedDay;  // 0: no grant
};

class DailyGrant : public ::testing::TestWithParam<Case> {};

TEST_P(DailyGrant, FollowsTheHoursSinceThePreviousGrant) {
  const Case& c = GetParam();
  const LadderStep* step = dailyGrant(c.last, c.storedDay, hoursAfterLast(c.hoursLater));
  if (c.grantedDay == 0) {
    EXPECT_EQ(step, nullptr) << c.what;
  } else {
    ASSERT_NE(step, nullptr) << c.what;
    EXPECT_EQ(step->day, c.grantedDay) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DailyGrant,
    ::testing::Values(Case{"first start", std::nullopt, 0, 0, 1},
                      Case{"first start with a stray Day", std::nullopt, 4, 0, 1}, Case{"at once", kLast, 2, 0, 0},
                      Case{"just under a day", kLast, 2, 23.999, 0}, Case{"exactly a day", kLast, 2, 24, 2},
                      Case{"just under two days", kLast, 4, 47.999, 4}, Case{"exactly two days", kLast, 4, 48, 1},
                      Case{"a week", kLast, 3, 24 * 7, 1}, Case{"clock set back", kLast, 3, -5, 0},
                      Case{"fifth step", kLast, 5, 30, 5}, Case{"Day 0 starts over", kLast, 0, 30, 1},
                      Case{"Day 6 starts over", kLast, 6, 30, 1},
                      // The store keeps 64-bit integers: a Day whose low half reads 3 is still not 3.
                      Case{"Day 2^32 + 3 starts over", kLast, (std::int64_t{1} << 32) + 3, 30, 1}));

TEST(DailyLadder, PaysThirtySixtyNinetyOneHundredTwentyThreeHundredAndWrapsAfterTheFifth) {
  const int coins[] = {30, 60, 90, 120, 300};
  int day = 1;
  for (int expected : coins) {
    const LadderStep* step = ladderStep(day);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->coins, expected);
    // Following next instead of counting up tests the links too: 1, 2, 3, 4, 5 and back to 1.
    day = step->next;
  }
  EXPECT_EQ(day, 1);
  EXPECT_EQ(ladderStep(0), nullptr);
  EXPECT_EQ(ladderStep(6), nullptr);
}

}  // namespace
