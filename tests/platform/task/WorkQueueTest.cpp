#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/task/WorkQueue.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Without helpers nothing runs on its own: a job runs on the thread that waits for it, in
// the order waited for, and one nobody waits for is dropped with the queue.
TEST(WorkQueueTest, AJobNoHelperBeganRunsWhereItIsWaitedFor) {
  std::vector<int> ran;
  std::vector<std::thread::id> where;
  {
    WorkQueue queue(0);
    auto note = [&](int n) {
      return [&, n] {
        ran.push_back(n);
        where.push_back(std::this_thread::get_id());
      };
    };
    auto first = queue.post(note(1));
    auto second = queue.post(note(2));
    queue.post(note(3));
    EXPECT_TRUE(ran.empty());
    queue.wait(*second);
    queue.wait(*first);
    queue.wait(*first);  // done already: nothing runs again
  }
  EXPECT_EQ(ran, (std::vector<int>{2, 1}));
  for (auto id : where) EXPECT_EQ(id, std::this_thread::get_id());
}

// A job posts jobs of its own and waits for them, three levels deep: every job runs exactly
// once however many helpers share them, and no wait is left hanging.
TEST(WorkQueueTest, JobsWaitingForTheirOwnJobsAllFinishOnAnyNumberOfHelpers) {
  for (unsigned helpers : {0u, 1u, 3u, 8u}) {
    std::atomic<int> leaves{0}, jobs{0};
    {
      WorkQueue queue(helpers);
      std::function<void(int)> spread = [&](int depth) {
        ++jobs;
        if (depth == 0) {
          ++leaves;
          return;
        }
        std::vector<std::shared_ptr<WorkQueue::Job>> children;
        for (int i = 0; i < 4; ++i) children.push_back(queue.post([&, depth] { spread(depth - 1); }));
        for (auto& child : children) queue.wait(*child);
      };
      auto top = queue.post([&] { spread(3); });
      queue.wait(*top);
      EXPECT_EQ(leaves, 64) << helpers << " helpers";
    }
    EXPECT_EQ(jobs, 1 + 4 + 16 + 64) << helpers << " helpers";
  }
}

// With a helper, a posted job begins without anyone waiting for it, beside the poster.
TEST(WorkQueueTest, AHelperBeginsAJobBesideThePoster) {
  if (WorkQueue::helpersFor(2) == 0) GTEST_SKIP() << "a build without threads has no helpers";
  std::mutex mutex;
  std::condition_variable changed;
  bool started = false, release = false;
  WorkQueue queue(1);
  auto job = queue.post([&] {
    std::unique_lock lock(mutex);
    started = true;
    changed.notify_all();
    changed.wait(lock, [&] { return release; });
  });
  {
    std::unique_lock lock(mutex);
    // Generous: the helper begins at once on any machine; this only keeps a broken queue from hanging the suite.
    EXPECT_TRUE(changed.wait_for(lock, 60s, [&] { return started; })) << "no helper took the job";
    release = true;
    changed.notify_all();
  }
  queue.wait(*job);
}

}  // namespace
}  // namespace platform
