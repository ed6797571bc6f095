#pragma once

#include <string>

#include "platform/store/KeyValueStore.h"

namespace platform {

// The test double of the key-value store: saving only moves the pending writes into the
// saved view and counts the save, so a test can check what a crash would have kept.
class MemoryStore : public BufferedStore {
 public:
  explicit MemoryStore(StoreEntries saved = {}) : BufferedStore(std::move(saved)) {}  // starts with these saved
  int savedCount() const { return savedCount_; }  // save() calls so far, empty ones included
  // From now on every save fails with this reason (as a locked or full disk would); empty: saves work again.
  void failSavesWith(std::string reason) { failure_ = std::move(reason); }
  // As a store opened for reading only: every save fails with `reason`.
  void openReadOnly(std::string reason) {
    markReadOnly();
    failSavesWith(std::move(reason));
  }
  void setAside(std::string keptAs) { markSetAside(std::move(keptAs)); }  // as a store found unreadable at start

 protected:
  void commit(const Changes& changes) override;

 private:
  int savedCount_ = 0;
  std::string failure_;
};

}  // namespace platform
