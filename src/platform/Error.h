#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A failure of a platform facility (missing file, malformed data, unreachable host).
// The engine catches it at the edge of each component call, logs it and goes on.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
