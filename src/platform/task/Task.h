#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

// The states of a waiting task. A task runs until it waits, is resumed by the frame loop
// when its wait is over, and ends finished (ran to the end) or cancelled (its owner's node
// was hidden or destroyed, or the owner stopped it).
enum class TaskState { Running, Waiting, Finished, Cancelled };

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame };

// A waiting task: a C++20 coroutine returning Task. Start it with Component::startTask;
// inside, co_await waitSeconds(s), nextFrame() or endOfFrame().
class Task {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;            // virtual time, for WaitKind::Seconds
    std::uint64_t resumeFrame = 0;  // frame number, for WaitKind::NextFrame
    std::exception_ptr error;

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept;
  Task(const Task&) = delete;
  ~Task();

  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Task(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Awaitables. They read the frame clock of the running engine.
struct WaitSecondsAwaiter {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};
struct WaitFrameAwaiter {
  WaitKind kind;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

inline WaitSecondsAwaiter waitSeconds(double seconds) {
  return {seconds};
}  // resumes once that much virtual time has passed
inline WaitFrameAwaiter nextFrame() { return {WaitKind::NextFrame}; }    // resumes in the next frame
inline WaitFrameAwaiter endOfFrame() { return {WaitKind::EndOfFrame}; }  // resumes after this frame is drawn

}  // namespace platform
