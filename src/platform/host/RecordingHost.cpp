/*
 * Turns a host call into a list entry, or into an exception that leaves the list unchanged.
 */
#include "platform/host/RecordingHost.h"

#include "platform/Error.h"

namespace platform {

void RecordingHost::call(const std::string& method, const std::vector<std::string>& args) {
  if (unreachable_) throw PlatformError("host activity unreachable: cannot call " + method);
  calls_.push_back({method, args});
}

}  // namespace platform
