/*
 * Drives coroutines and delayed operation calls from the frame loop. start takes over the
 * coroutine handle and runs it to its first wait; later passes resume those whose wait is over,
 * then sweep destroys the ended ones. Owners are held as plain pointers, so forget must run before
 * a component goes away.
 */
#include "platform/task/TaskScheduler.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Event.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Node.h"

namespace platform {

namespace {
// Virtual time accumulates in steps; a wait of 1.1 s must not slip a frame by rounding.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

struct TaskScheduler::Entry {
  Component* owner;
  std::string name;
  Task::Handle handle;
  TaskState state = TaskState::Running;
  bool inside = false;  // the coroutine is executing right now
};

TaskScheduler::TaskScheduler() = default;

TaskScheduler::~TaskScheduler() {
  // A finished coroutine stays suspended at its final point, so its frame still exists and has to
  // be destroyed like a waiting one.
  for (auto& e : tasks_)
    if (e->handle) e->handle.destroy();
}

void TaskScheduler::start(Component& owner, std::string name, Task task) {
  auto entry = std::make_unique<Entry>(Entry{&owner, std::move(name), task.release()});
  if (!entry->handle) return;
  // The entry lives on the heap, so this reference holds even if the running task starts others
  // and tasks_ reallocates.
  Entry& ref = *entry;
  tasks_.push_back(std::move(entry));
  resume(ref);
}

void TaskScheduler::resume(Entry& entry) {
  entry.state = TaskState::Running;
  entry.inside = true;
  entry.handle.promise().wait = WaitKind::None;
  guarded(*entry.owner, entry.name, [&] { entry.handle.resume(); });
  entry.inside = false;
  // The task cancelled itself while running. Leaving the state alone lets a sweep destroy it;
  // setting Waiting would bring it back to life.
  if (entry.state == TaskState::Cancelled) return;
  if (entry.handle.done()) {
    entry.state = TaskState::Finished;
    // The promise caught the exception, so resume() itself did not throw; rethrowing inside
    // guarded reports it under the task's owner and name.
    if (auto error = entry.handle.promise().error) {
      guarded(*entry.owner, entry.name, [&] { std::rethrow_exception(error); });
    }
    return;
  }
  entry.state = TaskState::Waiting;
}

void TaskScheduler::resumeFrameWaits() {
  const FrameTime& now = frameTime();
  // The count is taken first, so tasks appended during the pass are left for the next one. Indices
  // are used because appending may move the vector's storage.
  std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *tasks_[i];
    if (e.state != TaskState::Waiting) continue;
    const auto& p = e.handle.promise();
    // With resumeAt 1.1 and a clock at 1.09999999, the gap of 1e-8 is below the epsilon and the
    // task resumes in this frame.
    bool due = (p.wait == WaitKind::Seconds && now.time + kTimeEpsilon >= p.resumeAt) ||
               (p.wait == WaitKind::NextFrame && now.frameCount >= p.resumeFrame);
    if (due) resume(e);
  }
  sweep();
}

void TaskScheduler::resumeEndOfFrameWaits() {
  std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *tasks_[i];
    if (e.state == TaskState::Waiting && e.handle.promise().wait == WaitKind::EndOfFrame) resume(e);
  }
  sweep();
}

bool TaskScheduler::hasEndOfFrameWaits() const {
  return std::any_of(tasks_.begin(), tasks_.end(), [](const auto& e) {
    return e->state == TaskState::Waiting && e->handle.promise().wait == WaitKind::EndOfFrame;
  });
}

void TaskScheduler::cancelOwnedBy(const Component& owner) {
  for (auto& e : tasks_)
    if (e->owner == &owner && (e->state == TaskState::Waiting || e->state == TaskState::Running))
      e->state = TaskState::Cancelled;
  // A task that hides its own node is still on the stack: it is swept once it returns.
  bool anyInside = std::any_of(tasks_.begin(), tasks_.end(), [](const auto& e) { return e->inside; });
  if (!anyInside) sweep();
}

std::size_t TaskScheduler::taskCount() const {
  return std::count_if(tasks_.begin(), tasks_.end(),
                       [](const auto& e) { return e->state == TaskState::Waiting || e->state == TaskState::Running; });
}

void TaskScheduler::sweep() {
  std::erase_if(tasks_, [](const auto& e) {
    // An entry still inside its coroutine is kept, because destroying a coroutine that is not
    // suspended is undefined behaviour.
    bool ended = !e->inside && (e->state == TaskState::Finished || e->state == TaskState::Cancelled);
    if (ended) e->handle.destroy();
    return ended;
  });
}

void TaskScheduler::schedule(Component& owner, std::string operation, double dueTime) {
  scheduled_.push_back({&owner, std::move(operation), dueTime});
}

void TaskScheduler::cancelScheduled(const Component& owner, std::string_view operation) {
  std::erase_if(scheduled_, [&](const Scheduled& s) { return s.owner == &owner && s.operation == operation; });
}

void TaskScheduler::runDueCalls() {
  double now = frameTime().time + kTimeEpsilon;
  std::vector<Scheduled> due;
  // Due calls leave scheduled_ before any runs, since an operation may itself schedule or cancel.
  // What it schedules waits for the next runDueCalls, even if already due.
  std::erase_if(scheduled_, [&](const Scheduled& s) {
    if (s.dueTime > now) return false;
    due.push_back(s);
    return true;
  });
  // Calls run by due time, and equal times keep the order they were scheduled in.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.dueTime < b.dueTime; });
  for (auto& call : due) {
    const ComponentClass* cls = call.owner->componentClass();
    // The name is looked up only now, so a misspelt operation is reported when it falls due, not
    // when it is scheduled.
    const OperationInfo* op = cls ? cls->operation(call.operation) : nullptr;
    if (!op || op->arg != ArgKind::None) {
      reportFailure(*call.owner, call.operation, "no registered operation without argument by that name");
      continue;
    }
    callOperation(*call.owner, *op, {});
  }
}

void TaskScheduler::forget(const Component& owner) {
  cancelOwnedBy(owner);
  std::erase_if(scheduled_, [&](const Scheduled& s) { return s.owner == &owner; });
}

}  // namespace platform
