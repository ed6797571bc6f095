#include "platform/scene/PreloadPool.h"

#include <algorithm>

namespace platform {

namespace {

// Decoding is memory-bound past a few threads, and other work shares the machine.
constexpr unsigned kMostThreads = 4;
// A helper thread is worth starting for every this many jobs.
constexpr std::size_t kJobsPerHelper = 8;

}  // namespace

bool PreloadPool::largestFirst(const Job& a, const Job& b) {
  return a.cost != b.cost ? a.cost < b.cost : a.order > b.order;
}

PreloadPool::PreloadPool() : mostHelpers_(std::min(WorkerThread::concurrency(), kMostThreads) - 1) {}

PreloadPool::~PreloadPool() { stop(); }

void PreloadPool::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  helpers_.clear();  // joins
}

void PreloadPool::add(std::function<void()> job, std::size_t cost) {
  {
    std::lock_guard lock(mutex_);
    queued_.push_back({std::move(job), cost, added_++});
    std::push_heap(queued_.begin(), queued_.end(), largestFirst);
    // Parts of a scene are built on several threads at once: helpers start under the lock.
    if (!stopping_ && helpers_.size() < std::min<std::size_t>(mostHelpers_, added_ / kJobsPerHelper))
      helpers_.emplace_back([this] { helperLoop(); });
  }
  changed_.notify_one();
}

bool PreloadPool::takeLocked(Job& job) {
  if (queued_.empty() || error_ || stopping_) return false;
  std::pop_heap(queued_.begin(), queued_.end(), largestFirst);
  job = std::move(queued_.back());
  queued_.pop_back();
  ++running_;
  return true;
}

void PreloadPool::runJob(Job& job, std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  std::exception_ptr failure;
  try {
    job.run();
  } catch (...) {
    failure = std::current_exception();
  }
  lock.lock();
  if (failure && !error_) error_ = failure;
  --running_;
  ++done_;
  // Helpers waiting for work are woken by add(); a finish() waits for the last one running.
  if (finishing_ || failure) changed_.notify_all();
}

void PreloadPool::helperLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !queued_.empty() || error_ || stopping_ || finishing_; });
    Job job;
    if (!takeLocked(job)) {
      if (error_ || stopping_ || finishing_) return;
      continue;
    }
    runJob(job, lock);
  }
}

void PreloadPool::finish(const std::function<void(float done)>& progress) {
  std::unique_lock lock(mutex_);
  finishing_ = true;
  changed_.notify_all();
  auto report = [&] {
    if (progress && added_ > 0) {
      const float share = static_cast<float>(done_) / static_cast<float>(added_);
      lock.unlock();
      progress(share);
      lock.lock();
    }
  };
  for (Job job; takeLocked(job);) {
    runJob(job, lock);
    report();
  }
  changed_.wait(lock, [this] { return running_ == 0; });
  lock.unlock();
  helpers_.clear();  // they have stopped taking jobs
  if (error_) std::rethrow_exception(error_);
  if (progress && added_ > 0) progress(1.0f);  // the last jobs may have ended on a helper
}

}  // namespace platform
