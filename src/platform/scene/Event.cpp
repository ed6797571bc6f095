/*
 * Runs the calls bound to an event and lists them for a dump. Event::invoke hands each complete
 * call to callOperation, which skips inert targets and runs the operation under guarded, so a
 * throwing call is logged and the next one still runs.
 */
#include "platform/scene/Event.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Node.h"

namespace platform {

void Event::invoke() const {
  // Copy first: a call may change the event's owner (for example destroy it).
  auto calls = calls_;
  // A call can still lack its target here, since scene loading fills that in later than the
  // operation.
  for (const auto& call : calls)
    if (call.target && call.operation) callOperation(*call.target, *call.operation, call.argument);
}

void callOperation(Component& target, const OperationInfo& operation, const Argument& argument) {
  if (target.inert()) return;  // switched off when its own checks failed; said so then
  guarded(target, operation.name, [&] { operation.call(target, argument); });
}

namespace {

nlohmann::json argumentJson(const Argument& argument) {
  return std::visit(
      [](const auto& v) -> nlohmann::json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>)
          return nullptr;
        else if constexpr (std::is_same_v<V, Node*>)
          return v ? nlohmann::json(v->path()) : nlohmann::json(nullptr);
        else if constexpr (std::is_same_v<V, Component*>)
          return v ? nlohmann::json(v->node().path()) : nlohmann::json(nullptr);
        else
          return v;
      },
      argument);
}

}  // namespace

nlohmann::json describeCalls(const Event& event) {
  nlohmann::json calls = nlohmann::json::array();
  for (const auto& call : event.calls()) {
    nlohmann::json row{{"class", call.target ? std::string(call.target->className()) : std::string()},
                       {"operation", call.operation ? call.operation->name : std::string()}};
    // No argument and a null node or component both give JSON null, so the key is left out. An int
    // 0 or a false is not null and stays, as "arg": 0.
    if (nlohmann::json arg = argumentJson(call.argument); !arg.is_null()) row["arg"] = std::move(arg);
    calls.push_back(std::move(row));
  }
  return calls;
}

}  // namespace platform
