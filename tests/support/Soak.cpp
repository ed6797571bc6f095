/*
 * Reads run lengths from the environment, prints figures, and checks and empties the captured log
 * between stretches of a long run.
 */
#include "support/Soak.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "platform/log/Log.h"

namespace testing_support {

long long soakCount(const char* variable, long long fallback) {
  const char* text = std::getenv(variable);
  if (!text || !*text) return fallback;
  const std::string_view value(text);
  long long count = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
  // from_chars stops at the first character it can't use, so the end test rejects 10k, which would
  // otherwise read as 10; 0 and negatives fail too.
  if (error != std::errc() || end != value.data() + value.size() || count <= 0)
    throw std::invalid_argument(std::string(variable) + "='" + text + "' is not a positive whole number");
  return count;
}

// An unset variable gives the fallback 0 and so false; a malformed value still throws.
bool soakRequested(const char* variable) { return soakCount(variable, 0) > 0; }

void expectNoFailedCallLogged() {
  for (const auto& line : platform::log().lines()) EXPECT_EQ(line.find("Exception in"), std::string::npos) << line;
  platform::log().clearLines();
}

void reportSoakFigure(const std::string& what, long long count) {
  std::cout << "SOAK " << what << ": " << count << std::endl;
}

}  // namespace testing_support
