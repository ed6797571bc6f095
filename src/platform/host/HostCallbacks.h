#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace platform {

// The host answering the game: run `operation` of the component on the node named
// `nodeName` with `argument` (empty for callbacks that take none).
struct HostCallback {
  std::string nodeName;
  std::string operation;
  std::string argument;
  friend bool operator==(const HostCallback&, const HostCallback&) = default;
};

// Callbacks from the host wait here until the frame loop delivers them on the main thread.
class HostCallbacks {
 public:
  void post(HostCallback callback);   // any thread
  std::vector<HostCallback> drain();  // main thread: the pending callbacks in posting order

 private:
  std::mutex mutex_;
  std::vector<HostCallback> pending_;
};

}  // namespace platform
