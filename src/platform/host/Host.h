#pragma once

#include <string>
#include <vector>

namespace platform {

// The host activity around the game (the Java activity on Android): called by method name
// with string arguments, no result. A failing call (no host, unknown method) throws
// PlatformError; answers come later through HostCallbacks.
class Host {
 public:
  virtual ~Host() = default;
  virtual void call(const std::string& method, const std::vector<std::string>& args) = 0;
};

}  // namespace platform
