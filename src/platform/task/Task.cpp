/*
 * Owns a coroutine through its handle and notes, at each suspension, what it waits for. The
 * awaiters only write to the promise; the holder of the released handle must check it and resume.
 */
#include "platform/task/Task.h"

#include "platform/scene/FrameTime.h"

namespace platform {

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Task::~Task() {
  if (handle_) handle_.destroy();
}

void WaitSecondsAwaiter::await_suspend(Task::Handle handle) const noexcept {
  handle.promise().wait = WaitKind::Seconds;
  handle.promise().resumeAt = frameTime().time + seconds;
}

void WaitFrameAwaiter::await_suspend(Task::Handle handle) const noexcept {
  handle.promise().wait = kind;
  // Suspended in frame 10, a nextFrame wait is due from frame 11.
  handle.promise().resumeFrame = frameTime().frameCount + 1;
}

}  // namespace platform
