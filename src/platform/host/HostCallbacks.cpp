/*
 * Passes callbacks from the posting threads to the frame loop through one locked list.
 */
#include "platform/host/HostCallbacks.h"

#include <utility>

namespace platform {

void HostCallbacks::post(HostCallback callback) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(callback));
}

std::vector<HostCallback> HostCallbacks::drain() {
  std::lock_guard lock(mutex_);
  // Leaves an empty list behind, so later posts wait for the next drain.
  return std::exchange(pending_, {});
}

}  // namespace platform
