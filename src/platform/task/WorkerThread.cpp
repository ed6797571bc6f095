/*
 * Runs a job on a std::thread, or inside the constructor in a build without threads, where thread_
 * stays empty and join() and detach() do nothing.
 */
#include "platform/task/WorkerThread.h"

#include <algorithm>

namespace platform {

#ifdef MIRELLE_NO_THREADS

WorkerThread::WorkerThread(std::function<void()> job) { job(); }

unsigned WorkerThread::concurrency() { return 1; }

#else

WorkerThread::WorkerThread(std::function<void()> job) : thread_(std::move(job)) {}

// hardware_concurrency() may return 0; the floor of 1 keeps the subtraction in
// WorkQueue::helpersFor() from wrapping around.
unsigned WorkerThread::concurrency() { return std::max(1u, std::thread::hardware_concurrency()); }

#endif

WorkerThread::~WorkerThread() { join(); }

WorkerThread& WorkerThread::operator=(WorkerThread&& other) noexcept {
  if (this != &other) {
    // Assigning over a joinable std::thread would terminate the program.
    join();
    thread_ = std::move(other.thread_);
  }
  return *this;
}

void WorkerThread::join() {
  if (thread_.joinable()) thread_.join();
}

void WorkerThread::detach() {
  if (thread_.joinable()) thread_.detach();
}

}  // namespace platform
