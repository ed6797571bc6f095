#pragma once

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How much a line matters: warnings (and errors) are faults someone should see, the rest
// follows what the game does.
enum class LogLevel { Debug, Warning };

// The debug log of ordinary messages. Lines go to stderr while echo is on (warnings also while
// warning echo is on), to the log file once one is open, and are kept while capture is on, so
// tests and the harness can read what the game wrote. Safe to use from any thread: background
// loads log too.
class Log {
 public:
  Log() = default;
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void write(std::string_view line, LogLevel level = LogLevel::Debug);  // one message
  std::vector<std::string> lines() const;                               // the captured lines, oldest first
  void clearLines();                                                    // forget the captured lines
  void setCapture(bool on);                                             // keep lines from now on (off by default)
  void setEcho(bool on);                                                // copy every line to stderr (on by default)
  void setWarningEcho(bool on);  // copy warnings to stderr while echo is off (off by default)
  // Writes every line from now on to `file` as well, flushed line by line; the last run's file
  // is kept beside it as FILE.1. A file that cannot be opened is reported on stderr and skipped.
  void openFile(const std::filesystem::path& file);

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  bool capture_ = false;
  bool echo_ = true;
  bool warningEcho_ = false;
  std::FILE* file_ = nullptr;
};

Log& log();                              // the process-wide log
void debugLog(std::string_view line);    // log().write(line)
void warningLog(std::string_view line);  // log().write(line, LogLevel::Warning)

// $XDG_STATE_HOME/mirelle2d/mirelle.log, else ~/.local/state/mirelle2d/mirelle.log; empty
// without a home folder (HOME and XDG_STATE_HOME unset or relative).
std::filesystem::path defaultLogFile();

}  // namespace platform
