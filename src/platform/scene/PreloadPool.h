#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/task/WorkerThread.h"

namespace platform {

// Runs a scene's preload jobs (picture decodes) on a few threads while the scene is still
// being built, so that the pictures of the first screens decode while the later ones are
// read. Queued jobs begin largest first (equal ones in the order given). Helper threads
// join in once the scene has enough jobs to share out; `finish()` runs what is left on the
// calling thread as well, waits for all and reports how many are done (0..1) from the
// calling thread only, so the figures it reports only grow. The first exception a job
// throws is rethrown by `finish()` once every thread has stopped; jobs not yet begun are
// then skipped.
class PreloadPool {
 public:
  PreloadPool();
  ~PreloadPool();  // jobs not begun are skipped; waits for those running
  PreloadPool(const PreloadPool&) = delete;
  PreloadPool& operator=(const PreloadPool&) = delete;

  // `cost`: about how much work the job is (a picture's pixel count).
  void add(std::function<void()> job, std::size_t cost);
  void finish(const std::function<void(float done)>& progress);

 private:
  struct Job {
    std::function<void()> run;
    std::size_t cost;
    std::size_t order;
  };
  static bool largestFirst(const Job& a, const Job& b);       // the heap's order: a begins after b
  bool takeLocked(Job& job);                                  // the next job to begin, if there is one
  void runJob(Job& job, std::unique_lock<std::mutex>& lock);  // unlocked while the job runs
  void helperLoop();
  void stop();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Job> queued_;  // a heap: the largest (then the first given) on top
  std::size_t added_ = 0, done_ = 0, running_ = 0;
  bool finishing_ = false, stopping_ = false;
  std::exception_ptr error_;
  unsigned mostHelpers_;
  std::vector<WorkerThread> helpers_;
};

}  // namespace platform
