#pragma once

#include <chrono>

#include "platform/time/DateTime.h"

namespace platform {

// The local clock: the current date and time.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;  // local date and time
};

// The machine's clock in its local time zone.
class SystemClock : public Clock {
 public:
  DateTime now() const override;
};

// A clock that moves only when told: tests and the harness step it by hand.
class ManualClock : public Clock {
 public:
  explicit ManualClock(DateTime start = {2024, 1, 1, 12, 0, 0}) : start_(start) {}
  DateTime now() const override;
  void set(const DateTime& time);  // jump to this time
  void advance(double seconds);    // move on; fractions add up across calls

 private:
  DateTime start_;
  double elapsed_ = 0;
};

// A clock that starts at a chosen time and then runs with real time (a desktop run
// started with --clock).
class ShiftedClock : public Clock {
 public:
  explicit ShiftedClock(DateTime start) : start_(start), origin_(std::chrono::steady_clock::now()) {}
  DateTime now() const override;

 private:
  DateTime start_;
  std::chrono::steady_clock::time_point origin_;
};

}  // namespace platform
