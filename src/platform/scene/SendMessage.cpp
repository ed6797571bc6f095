/*
 * Calls a component's operation by its name, with the argument given as text. Both entry points
 * look the operation up through the component's class, convert the text to the kind of argument it
 * declares, and only then make the call. A failed lookup or conversion is logged and returns false
 * with nothing called.
 */
#include "platform/scene/SendMessage.h"

#include <charconv>
#include <optional>

#include "platform/log/Excerpt.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Event.h"
#include "platform/scene/Node.h"

namespace platform {

namespace {

// An empty result means the text does not fit. An operation that takes no argument accepts any
// text and drops it.
std::optional<Argument> convert(const OperationInfo& op, const std::string& text) {
  switch (op.arg) {
    case ArgKind::None:
      return Argument{};
    case ArgKind::String:
      return Argument{text};
    case ArgKind::Int: {
      int value = 0;
      auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
      // The number must use up the whole text: "12" gives 12, while "12px" stops at the p and
      // moves on to the named values, as does a number too large for int.
      if (err == std::errc() && end == text.data() + text.size()) return Argument{value};
      // An operation whose values have names takes them here too, as the scene writes them.
      if (auto named = op.valueNamed ? op.valueNamed(text) : std::nullopt) return Argument{*named};
      return std::nullopt;
    }
    case ArgKind::Float: {
      try {
        std::size_t used = 0;
        float value = std::stof(text, &used);
        // stof stops quietly at trailing text: "1.5x" uses 3 of 4 characters and is refused here.
        // Text with no number, or one out of range, throws instead.
        if (used != text.size()) return std::nullopt;
        return Argument{value};
      } catch (const std::exception&) {
        return std::nullopt;
      }
    }
    case ArgKind::Bool:
      if (text == "true") return Argument{true};
      if (text == "false") return Argument{false};
      return std::nullopt;
    case ArgKind::Node:
    case ArgKind::Component:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

namespace {

bool callWith(Component& component, const OperationInfo& op, const std::string& argument) {
  auto arg = convert(op, argument);
  if (!arg) {
    debugLog("Cannot call " + std::string(component.className()) + "." + op.name + " on '" + component.node().path() +
             "' with the argument '" + excerpt(argument) + "'");
    return false;
  }
  callOperation(component, op, *arg);
  return true;
}

const OperationInfo* operationOf(const Component& component, std::string_view operation) {
  const ComponentClass* cls = component.componentClass();
  return cls ? cls->operation(operation) : nullptr;
}

}  // namespace

bool sendMessage(Node& node, std::string_view operation, const std::string& argument) {
  // The first component with the operation decides the result: if the argument does not convert
  // for it, later components are not tried.
  for (const auto& c : node.components())
    if (const OperationInfo* op = operationOf(*c, operation)) return callWith(*c, *op, argument);
  debugLog("No component on '" + node.path() + "' has an operation '" + excerpt(operation) + "'");
  return false;
}

bool callByName(Component& component, std::string_view operation, const std::string& argument) {
  if (const OperationInfo* op = operationOf(component, operation)) return callWith(component, *op, argument);
  debugLog(std::string(component.className()) + " has no operation '" + excerpt(operation) + "'");
  return false;
}

}  // namespace platform
