#include "platform/scene/PreloadPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>

#include "platform/task/WorkerThread.h"

namespace platform {

namespace {

// Decoding is memory-bound past a few threads, and other work shares the machine.
constexpr unsigned kMostThreads = 4;

}  // namespace

void runPreloads(std::vector<std::function<void()>>& jobs, const std::function<void(float done)>& progress) {
  std::atomic<std::size_t> next{0}, done{0};
  std::atomic<bool> failed{false};
  std::exception_ptr error;
  std::mutex errorMutex;
  auto work = [&](bool reports) {
    for (std::size_t i; !failed && (i = next++) < jobs.size();) {
      try {
        jobs[i]();
      } catch (...) {
        std::lock_guard lock(errorMutex);
        if (!error) error = std::current_exception();
        failed = true;
      }
      ++done;
      if (reports && progress) progress(static_cast<float>(done) / static_cast<float>(jobs.size()));
    }
  };
  unsigned helpers = std::min(WorkerThread::concurrency(), kMostThreads) - 1;
  helpers = std::min<unsigned>(helpers, static_cast<unsigned>(jobs.size() / 8));
  std::vector<WorkerThread> threads;
  for (unsigned t = 0; t < helpers; ++t) threads.emplace_back([&] { work(false); });
  work(true);
  for (auto& t : threads) t.join();
  if (error) std::rethrow_exception(error);
  if (progress && !jobs.empty()) progress(1.0f);  // the last jobs may have ended on a helper
}

}  // namespace platform
