#pragma once

#include <cstddef>
#include <deque>

// The looks a player can go back and forth between: the look at rest after each change, up
// to `steps` changes back. Recording a look that differs from the current one is a new step
// and drops the steps that could have been redone; beyond the limit the oldest is forgotten.
// It holds only what is worn: coins and owned items are never part of a step.
template <class Look>
class LookHistory {
 public:
  explicit LookHistory(std::size_t steps) : steps_(steps) {}

  // `now` is the look at rest. The first look recorded is where undoing stops; a look equal
  // to the current one changes nothing. Returns whether a step was added.
  bool record(const Look& now) {
    if (looks_.empty()) {
      looks_.push_back(now);
      current_ = 0;
      return false;
    }
    if (looks_[current_] == now) return false;
    looks_.erase(looks_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, looks_.end());
    looks_.push_back(now);
    if (looks_.size() > steps_ + 1) looks_.pop_front();
    current_ = looks_.size() - 1;
    return true;
  }

  // The look one step back (or forward), which becomes the current one; null when there is none.
  const Look* undo() { return canUndo() ? &looks_[--current_] : nullptr; }
  const Look* redo() { return canRedo() ? &looks_[++current_] : nullptr; }

  bool canUndo() const { return current_ > 0; }
  bool canRedo() const { return current_ + 1 < looks_.size(); }
  std::size_t undoSteps() const { return current_; }
  std::size_t redoSteps() const { return looks_.empty() ? 0 : looks_.size() - 1 - current_; }

  // A new design starts: nothing to go back to; the next look recorded is the start again.
  void clear() {
    looks_.clear();
    current_ = 0;
  }

 private:
  std::size_t steps_;
  std::deque<Look> looks_;
  std::size_t current_ = 0;
};
