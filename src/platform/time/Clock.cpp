/*
 * Supplies the current date and time from the system, from a hand-stepped count or from a chosen
 * start plus real time. The last two add the total passed to their start on each call, so rounding
 * to whole seconds doesn't build up.
 */
#include "platform/time/Clock.h"

#include <ctime>

namespace platform {

DateTime SystemClock::now() const {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&seconds, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
          // A leap second reads as the last ordinary second.
          local.tm_sec > 59 ? 59 : local.tm_sec};
}

DateTime ManualClock::now() const { return addSeconds(start_, elapsed_); }

void ManualClock::set(const DateTime& time) {
  start_ = time;
  elapsed_ = 0;
}

void ManualClock::advance(double seconds) { elapsed_ += seconds; }

DateTime ShiftedClock::now() const {
  // The steady clock ignores changes to the system's time.
  std::chrono::duration<double> passed = std::chrono::steady_clock::now() - origin_;
  return addSeconds(start_, passed.count());
}

}  // namespace platform
