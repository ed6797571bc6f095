#pragma once

#include <functional>
#include <thread>

namespace platform {

// A job run off the main thread: the loads in the background, the picture decodes of a
// scene build, the URL opener's reaper. A build without threads (MIRELLE_NO_THREADS: the
// browser build, where starting a std::thread aborts unless every library is built for
// threads and the page is cross-origin isolated) runs the job at once on the calling thread,
// so the main loop does the work in the frame that asks for it and join() has nothing to
// wait for. Callers poll and join the same way in both.
class WorkerThread {
 public:
  WorkerThread() = default;
  explicit WorkerThread(std::function<void()> job);
  ~WorkerThread();  // joins
  WorkerThread(WorkerThread&&) noexcept = default;
  WorkerThread& operator=(WorkerThread&& other) noexcept;

  bool joinable() const { return thread_.joinable(); }
  void join();
  void detach();  // the job goes on by itself (a no-op once it has run)

  // How many jobs may run at once, the caller's among them: 1 without threads.
  static unsigned concurrency();

 private:
  std::thread thread_;
};

}  // namespace platform
