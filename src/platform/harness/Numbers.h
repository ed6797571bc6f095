#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Numbers written in harness scripts. Each is read whole (no trailing characters) and
// checked against the range its command accepts; anything else throws CommandFailure
// saying what was expected.
double realArgument(const std::string& text, const char* what, double min, double max);
std::int64_t wholeArgument(const std::string& text, const char* what, std::int64_t min, std::int64_t max);

}  // namespace platform
