/*
 * Lets a worker thread publish its progress for the main thread to read, either directly or in
 * equal steps per frame. Each object enters itself in a shared list that advanceFrame walks, while
 * report and finish write the worker's values under the mutex and wake a takeShare that waits for
 * them.
 */
#include "platform/task/BackgroundWork.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Only the main thread creates, steps and destroys work, so these need no lock.
bool gVirtual = false;
std::vector<BackgroundWork*>& live() {
  static std::vector<BackgroundWork*> works;
  return works;
}

}  // namespace

void BackgroundWork::setVirtualTime(bool on) { gVirtual = on; }

void BackgroundWork::advanceFrame() {
  auto works = live();  // a copy: nothing may join or leave while stepping, but stay safe
  for (BackgroundWork* work : works)
    if (work->virtual_) work->takeShare();
}

BackgroundWork::BackgroundWork() : virtual_(gVirtual) { live().push_back(this); }

BackgroundWork::~BackgroundWork() { std::erase(live(), this); }

void BackgroundWork::report(float progress) {
  {
    std::lock_guard lock(mutex_);
    workerProgress_ = std::clamp(progress, 0.0f, 1.0f);
  }
  changed_.notify_all();
}

void BackgroundWork::finish() {
  {
    std::lock_guard lock(mutex_);
    workerProgress_ = 1;
    workerDone_ = true;
  }
  changed_.notify_all();
}

void BackgroundWork::takeShare() {
  std::unique_lock lock(mutex_);
  if (frames_ >= kVirtualFrames) return;
  ++frames_;
  float share = static_cast<float>(frames_) / kVirtualFrames;
  bool last = frames_ == kVirtualFrames;
  // Frame 15 of 30 has share 0.5 and waits for a report of at least that. The last frame accepts
  // only finish, since a report of 1 does not promise stored results.
  changed_.wait(lock, [&] { return workerDone_ || (!last && workerProgress_ >= share); });
}

float BackgroundWork::progress() const {
  std::lock_guard lock(mutex_);
  if (!virtual_) return workerProgress_;
  return static_cast<float>(frames_) / kVirtualFrames;
}

bool BackgroundWork::done() const {
  std::lock_guard lock(mutex_);
  // In virtual time, work that finishes early stays not done until all its frames are taken.
  return workerDone_ && (!virtual_ || frames_ >= kVirtualFrames);
}

}  // namespace platform
