#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Opens a web or "mailto:" address with the system. Only http://, https:// and mailto:
// addresses (scheme in any case) of at most 8 KB without spaces or control characters are
// opened; others are refused with a log line (long ones shortened). Returns whether the
// address was handed to the system.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool open(const std::string& url) = 0;
};

// Why the address may not be opened, or nullopt when it may.
std::optional<std::string> urlRefusal(const std::string& url);

// Starts xdg-open (or the given program) with the address as its only argument, no shell.
class SystemUrlOpener : public UrlOpener {
 public:
  explicit SystemUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  bool open(const std::string& url) override;  // false when refused or the program cannot start

 private:
  std::string program_;
};

// The test double: records the addresses it would open, refusing the same ones. While
// failing, it acts as a system whose opener cannot start: every address fails, unrecorded.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override;
  void setFailing(bool failing) { failing_ = failing; }
  const std::vector<std::string>& opened() const { return opened_; }    // accepted, in order
  const std::vector<std::string>& refused() const { return refused_; }  // refused, in order

 private:
  std::vector<std::string> opened_;
  std::vector<std::string> refused_;
  bool failing_ = false;
};

}  // namespace platform
