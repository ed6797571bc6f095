#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The debug log of ordinary messages. Lines go to stderr while echo is on and are kept
// while capture is on, so tests and the harness can read what the game wrote.
// Safe to use from any thread: background loads log too.
class Log {
 public:
  void write(std::string_view line);       // one message; echoed and/or captured
  std::vector<std::string> lines() const;  // the captured lines, oldest first
  void clearLines();                       // forget the captured lines
  void setCapture(bool on);                // keep lines from now on (off by default)
  void setEcho(bool on);                   // copy lines to stderr (on by default)

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  bool capture_ = false;
  bool echo_ = true;
};

Log& log();                            // the process-wide log
void debugLog(std::string_view line);  // log().write(line)

}  // namespace platform
