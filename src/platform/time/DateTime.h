#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A local calendar date and time to the second (proleptic Gregorian calendar).
struct DateTime {
  int year = 1970;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
  int hour = 0;
  int minute = 0;
  int second = 0;
  friend auto operator<=>(const DateTime&, const DateTime&) = default;  // chronological
};

inline constexpr const char* kDefaultDatePattern = "MM/dd/yyyy HH:mm:ss";  // the default text form

std::string formatDefault(const DateTime& time);                            // "03/05/2019 14:07:09"
std::optional<DateTime> parseDefault(std::string_view text);                // reads formatDefault back
std::string formatPattern(const DateTime& time, std::string_view pattern);  // same tokens as parseExact
// Reads text that matches the pattern exactly: tokens dd MM yyyy HH mm ss (fixed width,
// digits only), every other character literal. nullopt on any mismatch or impossible date.
std::optional<DateTime> parseExact(std::string_view text, std::string_view pattern);
double hoursBetween(const DateTime& from, const DateTime& to);  // (to - from) in hours, may be negative
DateTime addSeconds(const DateTime& time, double seconds);      // whole seconds, rounded down

}  // namespace platform
