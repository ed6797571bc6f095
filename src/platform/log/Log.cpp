/*
 * Sends each message to stderr, a file and an in-memory list, as the switches allow. One mutex
 * guards the switches, the file handle and the list, so settings can change while other threads
 * write. Lines written before openFile are not copied into the file.
 */
#include "platform/log/Log.h"

#include <cstdlib>
#include <system_error>

#include "platform/io/UserFolders.h"

namespace platform {

namespace fs = std::filesystem;

Log::~Log() {
  if (file_) std::fclose(file_);
}

void Log::write(std::string_view line, LogLevel level) {
  std::lock_guard lock(mutex_);
  // One fwrite per line so lines of different threads never interleave mid-line.
  std::string out(line);
  out += '\n';
  if (echo_ || (warningEcho_ && level == LogLevel::Warning)) std::fwrite(out.data(), 1, out.size(), stderr);
  if (file_) {
    std::fwrite(out.data(), 1, out.size(), file_);
    std::fflush(file_);  // what led to a crash is in the file
  }
  if (capture_) lines_.emplace_back(line);
}

std::vector<std::string> Log::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

void Log::clearLines() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

void Log::setCapture(bool on) {
  std::lock_guard lock(mutex_);
  capture_ = on;
}

void Log::setEcho(bool on) {
  std::lock_guard lock(mutex_);
  echo_ = on;
}

void Log::setWarningEcho(bool on) {
  std::lock_guard lock(mutex_);
  warningEcho_ = on;
}

void Log::openFile(const fs::path& file) {
  std::lock_guard lock(mutex_);
  if (file_) std::fclose(file_);
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  // Must come before fopen, whose "w" would empty the last run's file; an older .1 is replaced.
  fs::rename(file, fs::path(file) += ".1", error);  // none yet is fine
  file_ = std::fopen(file.c_str(), "w");
  if (!file_) {
    // Written directly to stderr because write() would lock mutex_ again, and std::mutex is not
    // recursive.
    std::string out = "The log file " + file.string() + " cannot be written; the log is not kept\n";
    std::fwrite(out.data(), 1, out.size(), stderr);
  }
}

Log& log() {
  // Built on first use, which C++ guarantees happens once even when threads race here.
  static Log instance;
  return instance;
}

void debugLog(std::string_view line) { log().write(line); }

void warningLog(std::string_view line) { log().write(line, LogLevel::Warning); }

fs::path defaultLogFile() {
  auto folder = xdgFolder("XDG_STATE_HOME", ".local/state");
  return folder ? *folder / "mirelle2d" / "mirelle.log" : fs::path();
}

}  // namespace platform
