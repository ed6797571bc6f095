#pragma once

#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace testing_support {

// Captures the process log for one test, silently, and restores echo afterwards.
class CapturedLog {
 public:
  CapturedLog() {
    platform::log().setEcho(false);
    platform::log().setCapture(true);
    platform::log().clearLines();
  }
  ~CapturedLog() {
    platform::log().setCapture(false);
    platform::log().clearLines();
    platform::log().setEcho(true);
  }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  std::vector<std::string> lines() const { return platform::log().lines(); }
};

}  // namespace testing_support
