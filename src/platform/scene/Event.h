#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/scene/Argument.h"

namespace platform {

class Component;
struct OperationInfo;

// One call of a bound event: an operation of a component with a fixed argument.
struct BoundCall {
  Component* target = nullptr;
  const OperationInfo* operation = nullptr;
  Argument argument;
};

// A list of calls set in the scene (a button press, a drag event, an animation event).
// Every call runs even when an earlier one fails; failures are logged.
class Event {
 public:
  void invoke() const;
  void add(BoundCall call) { calls_.push_back(std::move(call)); }
  bool empty() const { return calls_.empty(); }
  const std::vector<BoundCall>& calls() const { return calls_; }
  std::vector<BoundCall>& calls() { return calls_; }

 private:
  std::vector<BoundCall> calls_;
};

// Calls `operation` of `target` with `argument`, logging instead of throwing on failure.
void callOperation(Component& target, const OperationInfo& operation, const Argument& argument);

// The calls of an event as a dump shows them: [{"class", "operation", "arg"}], the argument
// as a number, text, true/false or the path of its node, absent when there is none.
nlohmann::json describeCalls(const Event& event);

}  // namespace platform
