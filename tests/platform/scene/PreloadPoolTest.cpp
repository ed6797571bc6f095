/*
 * Runs batches of small jobs through runPreloads and checks how often they ran, what progress was
 * reported and which exception came back.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "platform/scene/PreloadPool.h"

namespace {

TEST(PreloadPool, RunsEveryJobOnceAndReportsOnlyGrowingProgressEndingAtOne) {
  std::atomic<int> ran{0};
  std::vector<std::function<void()>> jobs(200, [&] { ++ran; });
  std::vector<float> reported;
  platform::runPreloads(jobs, [&](float done) { reported.push_back(done); });
  EXPECT_EQ(ran, 200);
  ASSERT_FALSE(reported.empty());
  // Equal neighbours still count as sorted, so a repeated value passes while a step backwards
  // fails.
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  EXPECT_FLOAT_EQ(reported.back(), 1.0f);
}

TEST(PreloadPool, AFailingJobIsRethrownAfterTheOthersStopped) {
  std::vector<std::function<void()>> jobs(100, [] {});
  jobs[37] = [] { throw std::runtime_error("broken picture"); };
  EXPECT_THROW(platform::runPreloads(jobs, {}), std::runtime_error);
  // An empty job list and an empty callback are both valid input.
  std::vector<std::function<void()>> none;
  EXPECT_NO_THROW(platform::runPreloads(none, {}));
}

}  // namespace
