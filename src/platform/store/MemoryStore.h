#pragma once

#include "platform/store/KeyValueStore.h"

namespace platform {

// The test double of the key-value store: saving only moves the pending writes into the
// saved view and counts the save, so a test can check what a crash would have kept.
class MemoryStore : public BufferedStore {
 public:
  explicit MemoryStore(StoreEntries saved = {}) : BufferedStore(std::move(saved)) {}  // starts with these saved
  int savedCount() const { return savedCount_; }  // save() calls so far, empty ones included

 protected:
  void commit(const Changes& changes) override;

 private:
  int savedCount_ = 0;
};

}  // namespace platform
