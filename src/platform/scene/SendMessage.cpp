#include "platform/scene/SendMessage.h"

#include <charconv>

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Event.h"
#include "platform/scene/Node.h"

namespace platform {

namespace {

std::optional<Argument> convert(ArgKind kind, const std::string& text) {
  switch (kind) {
    case ArgKind::None: return Argument{};
    case ArgKind::String: return Argument{text};
    case ArgKind::Int: {
      int value = 0;
      auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (err != std::errc() || end != text.data() + text.size()) return std::nullopt;
      return Argument{value};
    }
    case ArgKind::Float: {
      try {
        std::size_t used = 0;
        float value = std::stof(text, &used);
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
    case ArgKind::Component: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

bool sendMessage(Node& node, std::string_view operation, const std::string& argument) {
  for (const auto& c : node.components()) {
    const ComponentClass* cls = c->componentClass();
    const OperationInfo* op = cls ? cls->operation(operation) : nullptr;
    if (!op) continue;
    auto arg = convert(op->arg, argument);
    if (!arg) {
      debugLog("Cannot call " + cls->name + "." + std::string(operation) + " on '" + node.path() +
               "' with the argument '" + argument + "'");
      return false;
    }
    callOperation(*c, *op, *arg);
    return true;
  }
  debugLog("No component on '" + node.path() + "' has an operation '" + std::string(operation) + "'");
  return false;
}

}  // namespace platform
