#include "platform/scene/Event.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Guard.h"

namespace platform {

void Event::invoke() const {
  // Copy first: a call may change the event's owner (for example destroy it).
  auto calls = calls_;
  for (const auto& call : calls)
    if (call.target && call.operation) callOperation(*call.target, *call.operation, call.argument);
}

void callOperation(Component& target, const OperationInfo& operation, const Argument& argument) {
  guarded(target, operation.name, [&] { operation.call(target, argument); });
}

}  // namespace platform
