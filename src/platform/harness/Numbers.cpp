/*
 * Turns script text into numbers, accepting it only if the whole text is a number within the
 * inclusive limits. Both readers first reject malformed text and then values out of range, with a
 * different message for each.
 */
#include "platform/harness/Numbers.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/harness/Commands.h"

namespace platform {

namespace {

// Real limits print with the stream's default six significant digits, whole ones in full.
template <class T>
std::string range(T min, T max) {
  std::ostringstream out;
  out << min << " to " << max;
  return out.str();
}

}  // namespace

double realArgument(const std::string& text, const char* what, double min, double max) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars accepts "inf" and "nan", hence the finite test; a NaN would slip through the range
  // test below, as comparisons with it are false. A leading space or plus sign is refused.
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
    throw CommandFailure(std::string(what) + " must be a number, got '" + text + "'");
  if (value < min || value > max)
    throw CommandFailure(std::string(what) + " must be from " + range(min, max) + ", got '" + text + "'");
  return value;
}

std::int64_t wholeArgument(const std::string& text, const char* what, std::int64_t min, std::int64_t max) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // Overflow is let through here because the text is a well-formed number: 99999999999999999999
  // gets the range message below instead.
  if (text.empty() || (error != std::errc() && error != std::errc::result_out_of_range) || stop != end)
    throw CommandFailure(std::string(what) + " must be a whole number, got '" + text + "'");
  if (error == std::errc::result_out_of_range || value < min || value > max)
    throw CommandFailure(std::string(what) + " must be from " + range(min, max) + ", got '" + text + "'");
  return value;
}

}  // namespace platform
