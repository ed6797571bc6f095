/*
 * Counts each commit, including those that then fail with the set reason.
 */
#include "platform/store/MemoryStore.h"

#include "platform/Error.h"

namespace platform {

void MemoryStore::commit(const Changes&) {
  ++savedCount_;
  if (!failure_.empty()) throw PlatformError(failure_);
}

}  // namespace platform
