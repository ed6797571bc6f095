#pragma once

#include <string>

#include "platform/store/KeyValueStore.h"

namespace platform {

// Stands in for a store file that could not be opened (locked by another program, a
// read-only folder, a file that may not grow): the game runs on its defaults (or on entries
// read without writing) and every save fails with the reason, so the player is told that
// progress cannot be saved.
class UnavailableStore : public BufferedStore {
 public:
  explicit UnavailableStore(std::string reason, StoreEntries entries = {})
      : BufferedStore(std::move(entries)), reason_(std::move(reason)) {
    markReadOnly();
  }

 protected:
  void commit(const Changes& changes) override;  // throws PlatformError with the reason

 private:
  std::string reason_;
};

}  // namespace platform
