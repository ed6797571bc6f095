#include "platform/store/MemoryStore.h"

namespace platform {

void MemoryStore::commit(const Changes&) { ++savedCount_; }

}  // namespace platform
