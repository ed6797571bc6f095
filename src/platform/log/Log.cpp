/*
 * Sends each message to stderr, to a list in memory, to both or to neither, as two switches say.
 * One mutex guards the switches and the list.
 */
#include "platform/log/Log.h"

#include <cstdio>

namespace platform {

void Log::write(std::string_view line) {
  std::lock_guard lock(mutex_);
  if (echo_) {
    // One fwrite per line so lines of different threads never interleave mid-line.
    std::string out(line);
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stderr);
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

// Built on the first call, which C++ makes thread-safe, so code that runs during static
// initialisation can log too.
Log& log() {
  static Log instance;
  return instance;
}

void debugLog(std::string_view line) { log().write(line); }

}  // namespace platform
