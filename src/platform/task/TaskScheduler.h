#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/task/Task.h"

namespace platform {

class Component;

// Runs the waiting tasks and scheduled calls of the loaded scenes. Tasks resume in the
// order they were started; a task started while others resume waits for the next pass.
class TaskScheduler {
 public:
  TaskScheduler();
  ~TaskScheduler();

  void start(Component& owner, std::string name, Task task);  // runs the task up to its first wait
  void resumeFrameWaits();                                    // after the frame's updates
  void resumeEndOfFrameWaits();                               // after the frame is drawn
  void cancelOwnedBy(const Component& owner);                 // the owner was disabled or hidden
  std::size_t taskCount() const;                              // tasks not yet ended
  bool hasEndOfFrameWaits() const;                            // a task waits for the drawn frame

  void schedule(Component& owner, std::string operation, double dueTime);  // a scheduled call
  void cancelScheduled(const Component& owner, std::string_view operation);
  void runDueCalls();
  void forget(const Component& owner);  // the owner is being destroyed

 private:
  struct Entry;
  struct Scheduled {
    Component* owner;
    std::string operation;
    double dueTime;
  };
  void resume(Entry& entry);
  void sweep();

  std::vector<std::unique_ptr<Entry>> tasks_;
  std::vector<Scheduled> scheduled_;
};

}  // namespace platform
