#pragma once

#include <filesystem>

namespace platform {

// One game per data folder: an advisory lock on "prefs/game.lock" in it, held for the life of
// the process (the system lets it go when the process ends, however it ends), so that a second
// copy cannot buy with the coins the first one is spending.
class DataFolderLock {
 public:
  enum class State {
    held,     // this process holds the lock
    taken,    // another process holds it: the game is already running on this folder
    unusable  // the lock file cannot be made or opened (a read-only folder): nothing can be written anyway
  };

  explicit DataFolderLock(const std::filesystem::path& dataFolder);  // tries once, never waits
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }

 private:
  int fd_ = -1;
  State state_ = State::unusable;
};

}  // namespace platform
