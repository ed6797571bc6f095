#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/time/DateTime.h"

// One step of the daily reward ladder.
struct LadderStep {
  int day = 0;    // the stored "Day" before the grant, and the day mark shown (Day1 ... Day5)
  int coins = 0;  // the reward
  int next = 0;   // the stored "Day" after the grant
};

// The five steps in order; after the fifth the ladder starts over.
inline constexpr std::array<LadderStep, 5> kDailyLadder{{{1, 30, 2}, {2, 60, 3}, {3, 90, 4}, {4, 120, 5}, {5, 300, 1}}};

const LadderStep* ladderStep(std::int64_t day);  // the step of a stored "Day", or null outside 1-5

// The grant of a start, from the time of the previous grant (`last`, none for a first start),
// the stored "Day" and now, all on the local clock. Days count from the previous grant, not
// by calendar dates: before 24 hours (or with the clock set back) nothing is granted; from 24
// to 48 hours the stored step is; after a longer break, or the first time, the first step is.
// A stored "Day" outside 1-5 starts the ladder over instead of stopping it for good.
const LadderStep* dailyGrant(const std::optional<platform::DateTime>& last, std::int64_t storedDay,
                             const platform::DateTime& now);
