#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>

#include "platform/scene/PreloadPool.h"
#include "platform/task/WorkerThread.h"

namespace {

TEST(PreloadPool, RunsEveryJobOnceAndReportsOnlyGrowingProgressEndingAtOne) {
  std::atomic<int> ran{0};
  platform::PreloadPool pool;
  for (int i = 0; i < 200; ++i) pool.add([&] { ++ran; }, 1 + i % 7);
  std::vector<float> reported;
  pool.finish([&](float done) { reported.push_back(done); });
  EXPECT_EQ(ran, 200);
  ASSERT_FALSE(reported.empty());
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  EXPECT_FLOAT_EQ(reported.back(), 1.0f);
}

TEST(PreloadPool, AFailingJobIsRethrownAfterTheOthersStopped) {
  platform::PreloadPool failing;
  for (int i = 0; i < 100; ++i) failing.add([i] { i == 37 ? throw std::runtime_error("broken picture") : void(); }, 1);
  EXPECT_THROW(failing.finish({}), std::runtime_error);
  platform::PreloadPool none;
  EXPECT_NO_THROW(none.finish({}));
}

// The point of the pool: a scene's first pictures decode while its later nodes are built.
// The job is only waited for (no figure is timed), so a slow machine passes too.
TEST(PreloadPool, ABusySceneBeginsItsJobsBeforeItsBuildIsDone) {
  if (platform::WorkerThread::concurrency() < 2) GTEST_SKIP() << "one thread: every job runs in finish()";
  platform::PreloadPool pool;
  std::promise<void> begun;
  pool.add([&] { begun.set_value(); }, 1000);
  for (int i = 0; i < 15; ++i) pool.add([] {}, 1);
  EXPECT_EQ(begun.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready)
      << "the first job was still queued while the build went on";
  pool.finish({});
}

TEST(PreloadPool, APoolLeftUnfinishedSkipsItsQueuedJobsAndWaitsForTheRunningOnes) {
  std::atomic<int> ran{0};
  {
    platform::PreloadPool pool;
    for (int i = 0; i < 3; ++i) pool.add([&] { ++ran; }, 1);  // too few to start a helper
  }
  EXPECT_EQ(ran, 0) << "a build that failed does not decode its pictures";
}

}  // namespace
