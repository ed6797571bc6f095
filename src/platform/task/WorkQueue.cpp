#include "platform/task/WorkQueue.h"

#include <algorithm>

namespace platform {

WorkQueue::WorkQueue(unsigned mostHelpers) : mostHelpers_(mostHelpers) {}

WorkQueue::~WorkQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  helpers_.clear();  // joins: each ends the job it is running
}

unsigned WorkQueue::helpersFor(unsigned cores) { return std::min(WorkerThread::concurrency(), cores) - 1; }

std::shared_ptr<WorkQueue::Job> WorkQueue::post(std::function<void()> run) {
  auto job = std::make_shared<Job>(std::move(run));
  {
    std::lock_guard lock(mutex_);
    queued_.push_back(job);
    // Jobs post jobs from helper threads too, so helpers start under the lock. A new one
    // counts as waiting from now, so the next post starts no other before it is running.
    if (!stopping_ && waitingHelpers_ == 0 && helpers_.size() < mostHelpers_) {
      ++waitingHelpers_;
      helpers_.emplace_back([this] { helperLoop(); });
    }
  }
  changed_.notify_one();
  return job;
}

bool WorkQueue::takeLocked(std::shared_ptr<Job>& job) {
  while (!queued_.empty()) {
    job = std::move(queued_.front());
    queued_.pop_front();
    if (job->state_ == Job::State::queued) {
      job->state_ = Job::State::running;
      return true;
    }  // else taken already by someone waiting for it
  }
  job = nullptr;
  return false;
}

void WorkQueue::runJob(Job& job) {
  job.run_();
  job.run_ = nullptr;  // what it holds goes now, not with the last handle
  std::lock_guard lock(mutex_);
  job.state_ = Job::State::done;
  changed_.notify_all();
}

void WorkQueue::helperLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    std::shared_ptr<Job> job;
    changed_.wait(lock, [&] { return stopping_ || takeLocked(job); });
    if (!job) return;  // stopping with nothing taken
    --waitingHelpers_;
    lock.unlock();
    runJob(*job);
    lock.lock();
    ++waitingHelpers_;
  }
}

void WorkQueue::wait(Job& job) {
  std::unique_lock lock(mutex_);
  if (job.state_ == Job::State::queued) {
    job.state_ = Job::State::running;  // the helpers skip it in the queue
    lock.unlock();
    runJob(job);
    return;
  }
  changed_.wait(lock, [&] { return job.state_ == Job::State::done; });
}

}  // namespace platform
