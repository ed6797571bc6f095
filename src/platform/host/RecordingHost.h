#pragma once

#include <string>
#include <vector>

#include "platform/host/Host.h"

namespace platform {

// One call the game made on the host.
struct HostCall {
  std::string method;
  std::vector<std::string> args;
  friend bool operator==(const HostCall&, const HostCall&) = default;
};

// The test double of the host: records every call in order. While unreachable, calls
// throw PlatformError as a missing host does, and are not recorded.
class RecordingHost : public Host {
 public:
  void call(const std::string& method, const std::vector<std::string>& args) override;
  const std::vector<HostCall>& calls() const { return calls_; }          // every call so far, oldest first
  void clear() { calls_.clear(); }                                       // forget the recorded calls
  void setUnreachable(bool unreachable) { unreachable_ = unreachable; }  // make calls fail

 private:
  std::vector<HostCall> calls_;
  bool unreachable_ = false;
};

}  // namespace platform
