#pragma once

#include <cstdlib>
#include <string>

namespace testing_support {

// How many rounds a long-running test makes: `normal` in the test suite, the value of the
// environment variable `name` when `make soak` sets it.
inline int soakCount(const char* name, int normal) {
  const char* value = std::getenv(name);
  const int parsed = value ? std::atoi(value) : 0;
  return parsed > 0 ? parsed : normal;
}

}  // namespace testing_support
