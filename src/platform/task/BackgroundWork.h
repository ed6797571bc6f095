#pragma once

#include <condition_variable>
#include <mutex>

namespace platform {

// The progress of work done on a worker thread (a scene or resource load) as the main
// thread sees it. In real time that is the worker's own progress. On the virtual clock
// (while a harness drives the engine) the work advances by an equal share each frame for
// kVirtualFrames frames, and a frame whose share the worker has not reached yet waits for
// it: the work ends on the same frame on every machine, however loaded, and its progress
// still moves over several frames.
class BackgroundWork {
 public:
  static constexpr int kVirtualFrames = 30;

  static void setVirtualTime(bool on);  // for work created from now on
  static void advanceFrame();           // once a frame, by the engine: virtual work takes its next share

  BackgroundWork();  // main thread
  ~BackgroundWork();
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  void report(float progress);  // worker: 0..1 done so far
  void finish();                // worker: everything it makes is stored; progress becomes 1

  float progress() const;  // main thread: 0..1
  bool done() const;       // main thread: finished, as this frame sees it

 private:
  void takeShare();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  float workerProgress_ = 0;
  bool workerDone_ = false;
  bool virtual_;
  int frames_ = 0;  // virtual time: frames seen since the work started
};

}  // namespace platform
