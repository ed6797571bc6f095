/*
 * Takes the lock in the constructor and keeps the descriptor open, since closing it lets the lock
 * go. Failures to open or lock end up in state_ instead of being thrown.
 */
#include "platform/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/log/Log.h"

namespace platform {

DataFolderLock::DataFolderLock(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / "prefs" / "game.lock";
  std::error_code ignored;
  // The error can be ignored: without the folder the open below fails and is logged.
  std::filesystem::create_directories(file.parent_path(), ignored);
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);  // flock needs no write access
  if (fd_ < 0) {
    warningLog("The data folder's lock " + file.string() + " cannot be opened (" +
               std::error_code(errno, std::generic_category()).message() +
               "); a second copy of the game is not kept out");
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::held;
    return;
  }
  // EWOULDBLOCK means another open of the file has the lock, even one in this same process; other
  // errors mean locking itself failed.
  state_ = errno == EWOULDBLOCK ? State::taken : State::unusable;
  if (state_ == State::unusable)
    warningLog("The data folder's lock " + file.string() +
               " cannot be taken: " + std::error_code(errno, std::generic_category()).message());
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
