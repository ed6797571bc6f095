/*
 * Checks where a written line goes: to stderr by level and echo settings, to the log file, and to
 * the lines kept in memory while capture is on. Most tests use a Log of their own; the last goes
 * through the process-wide one, which CapturedLog sets up and resets.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "CapturedLog.h"
#include "platform/io/TempFolder.h"
#include "platform/log/Log.h"
#include "support/Scenarios.h"

namespace platform {
namespace {

TEST(LogTest, CapturesOnlyWhileCaptureIsOn) {
  Log log;
  log.setEcho(false);
  log.write("before");
  log.setCapture(true);
  log.write("during");
  // Turning capture off keeps the lines already taken; only clearLines() drops them.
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
    // t is captured by value because the loop changes it while the threads run.
    writers.emplace_back([&log, t] {
      for (int i = 0; i < kLinesEach; ++i) log.write("thread " + std::to_string(t));
    });
  }
  // All writers must be done before the lines are counted: 4 threads of 500 make 2000.
  for (auto& w : writers) w.join();
  const auto lines = log.lines();
  ASSERT_EQ(lines.size(), std::size_t{kThreads * kLinesEach});
  for (const auto& line : lines) EXPECT_EQ(line.rfind("thread ", 0), 0u) << line;
}

// A player's terminal: debug lines only with --log, warnings always; the file has every line.
TEST(LogTest, TheTerminalShowsWarningsAndTheFileEveryLine) {
  const testing_support::TempFolder folder;
  const auto file = folder / "state" / "mirelle.log";
  struct Case {
    bool echo;
    const char* terminal;
  };
  // Both runs open the same path. The second moves the first one's file to mirelle.log.1 and
  // starts afresh, so the file holds two lines each time, not four.
  for (const Case& c : {Case{false, "store is gone\n"}, Case{true, "Usao sam u pause application\nstore is gone\n"}}) {
    Log log;
    log.setEcho(c.echo);
    log.setWarningEcho(true);
    log.openFile(file);
    testing::internal::CaptureStderr();
    log.write("Usao sam u pause application");
    log.write("store is gone", LogLevel::Warning);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.terminal) << "echo " << c.echo;
    // The Log is still open here, so each line must reach the file as it is written, not when the
    // Log is destroyed.
    EXPECT_EQ(testing_support::readFile(file), "Usao sam u pause application\nstore is gone\n");
  }
  EXPECT_EQ(testing_support::readFile(std::filesystem::path(file) += ".1"),
            "Usao sam u pause application\nstore is gone\n")
      << "the last run's log is kept";
}

TEST(LogTest, TheLogFileFollowsXdgStateHome) {
  const char* saved = std::getenv("XDG_STATE_HOME");
  // Copied because setenv may invalidate the pointer getenv returned; afterwards saved only tells
  // whether the variable was set at all.
  const std::string before = saved ? saved : "";
  setenv("XDG_STATE_HOME", "/tmp/state", 1);
  EXPECT_EQ(defaultLogFile(), std::filesystem::path("/tmp/state/mirelle2d/mirelle.log"));
  setenv("XDG_STATE_HOME", "relative/state", 1);
  EXPECT_EQ(defaultLogFile().filename(), "mirelle.log");
  EXPECT_TRUE(defaultLogFile().string().find("relative") == std::string::npos) << "a relative XDG path is ignored";
  if (saved)
    setenv("XDG_STATE_HOME", before.c_str(), 1);
  else
    unsetenv("XDG_STATE_HOME");
}

TEST(LogTest, DebugLogWritesToTheProcessLog) {
  testing_support::CapturedLog captured;
  debugLog("pauzirano");
  EXPECT_EQ(log().lines(), std::vector<std::string>{"pauzirano"});
}

}  // namespace
}  // namespace platform
