#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/task/WorkerThread.h"

namespace platform {

// Jobs shared out to a few helper threads, taken in the order posted. Whoever needs a job's
// result waits for it, and a job no helper has begun is run by the one waiting: a job may
// post jobs of its own and wait for them, and with no helpers (a build without threads)
// every job runs where it is waited for.
class WorkQueue {
 public:
  class Job;

  explicit WorkQueue(unsigned mostHelpers);  // helpers start as jobs come in
  ~WorkQueue();                              // jobs not begun are dropped; waits for those running
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;

  // `run` must not throw: a job keeps its own failure for whoever waits for it.
  std::shared_ptr<Job> post(std::function<void()> run);
  void wait(Job& job);  // returns once the job has run

  // Helpers worth having for work of this many cores: the caller's own thread is one.
  static unsigned helpersFor(unsigned cores);

 private:
  void helperLoop();
  bool takeLocked(std::shared_ptr<Job>& job);
  void runJob(Job& job);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<Job>> queued_;
  std::size_t waitingHelpers_ = 0;
  bool stopping_ = false;
  unsigned mostHelpers_;
  std::vector<WorkerThread> helpers_;
};

class WorkQueue::Job {
 public:
  explicit Job(std::function<void()> run) : run_(std::move(run)) {}

 private:
  friend class WorkQueue;
  enum class State { queued, running, done };
  std::function<void()> run_;
  State state_ = State::queued;
};

}  // namespace platform
