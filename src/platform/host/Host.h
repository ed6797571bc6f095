#pragma once

#include <string>
#include <vector>

namespace platform {

class Engine;

// The host activity around the game (the Java activity on Android): called by method name
// with string arguments, no result. A failing call (no host, unknown method) throws
// PlatformError; answers come later through the engine's HostCallbacks.
class Host {
 public:
  virtual ~Host() = default;
  virtual void call(const std::string& method, const std::vector<std::string>& args) = 0;
  // The engine this host serves, once it exists: where the host posts its callbacks and
  // asks the app to finish. Hosts that only listen ignore it.
  virtual void connect(Engine& /*engine*/) {}
};

}  // namespace platform
