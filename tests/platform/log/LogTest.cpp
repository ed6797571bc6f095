/*
 * Checks that a Log keeps lines only while capture is on, that lines from several threads arrive
 * complete, and that debugLog reaches the process-wide log. The first two tests use a Log of their
 * own, so they leave the shared one alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "CapturedLog.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

TEST(LogTest, CapturesOnlyWhileCaptureIsOn) {
  Log log;
  log.setEcho(false);
  log.write("before");
  log.setCapture(true);
  log.write("during");
  log.setCapture(false);
  log.write("after");
  EXPECT_EQ(log.lines(), std::vector<std::string>{"during"});
  log.clearLines();
  EXPECT_TRUE(log.lines().empty());
}

TEST(LogTest, KeepsEveryLineWhole) {
  Log log;
  log.setEcho(false);
  log.setCapture(true);
  constexpr int kThreads = 4;
  constexpr int kLinesEach = 500;
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t) {
    writers.emplace_back([&log, t] {
      for (int i = 0; i < kLinesEach; ++i) log.write("thread " + std::to_string(t));
    });
  }
  // Joining first means all 4 x 500 = 2000 writes are over before the lines are counted.
  for (auto& w : writers) w.join();
  const auto lines = log.lines();
  ASSERT_EQ(lines.size(), std::size_t{kThreads * kLinesEach});
  for (const auto& line : lines) EXPECT_EQ(line.rfind("thread ", 0), 0u) << line;
}

TEST(LogTest, DebugLogWritesToTheProcessLog) {
  testing_support::CapturedLog captured;
  debugLog("pauzirano");
  EXPECT_EQ(log().lines(), std::vector<std::string>{"pauzirano"});
}

}  // namespace
}  // namespace platform
