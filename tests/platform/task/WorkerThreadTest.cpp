#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/task/WorkerThread.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// join() waits for the job, the destructor joins, and a worker moved over another first
// waits for the one it replaces: no job is left running unseen.
TEST(WorkerThreadTest, EveryJobHasEndedOnceItsWorkerIsJoinedReplacedOrGone) {
  std::atomic<int> done{0};
  auto slowJob = [&] {
    std::this_thread::sleep_for(20ms);
    ++done;
  };
  WorkerThread joined(slowJob);
  joined.join();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(joined.joinable());
  joined.join();  // a second join has nothing to wait for

  WorkerThread replaced(slowJob);
  replaced = WorkerThread(slowJob);
  EXPECT_GE(done, 2);
  { WorkerThread gone(slowJob); }
  EXPECT_GE(done, 3);
  replaced.join();
  EXPECT_EQ(done, 4);
}

TEST(WorkerThreadTest, ADesktopBuildRunsJobsAtOnceBesideTheCaller) {
  EXPECT_GE(WorkerThread::concurrency(), 1u);
  std::atomic<bool> started{false}, release{false};
  WorkerThread worker([&] {
    started = true;
    while (!release) std::this_thread::sleep_for(1ms);
  });
  while (!started) std::this_thread::sleep_for(1ms);  // the job runs while the caller goes on
  release = true;
  worker.join();
}

}  // namespace
}  // namespace platform
