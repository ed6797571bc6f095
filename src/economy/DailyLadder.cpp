/*
 * Turns the hours since the last grant into a pointer into the constant ladder table, so callers
 * never own the result.
 */
#include "economy/DailyLadder.h"

namespace {

constexpr double kDayHours = 24;

}  // namespace

const LadderStep* ladderStep(std::int64_t day) {
  for (const LadderStep& step : kDailyLadder)
    if (step.day == day) return &step;
  return nullptr;
}

const LadderStep* dailyGrant(const std::optional<platform::DateTime>& last, std::int64_t storedDay,
                             const platform::DateTime& now) {
  const LadderStep* first = &kDailyLadder.front();
  if (!last) return first;
  const double hours = platform::hoursBetween(*last, now);
  if (hours < kDayHours) return nullptr;
  // With stored step 3, 30 hours give 90 coins; exactly 48 fall through to step 1.
  if (hours < 2 * kDayHours) {
    const LadderStep* stored = ladderStep(storedDay);
    return stored ? stored : first;
  }
  return first;
}
