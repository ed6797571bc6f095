#pragma once

#include <string>
#include <variant>

namespace platform {

class Node;
class Component;

// The argument of a bound operation: none, a number, a text, a node or a component.
using Argument = std::variant<std::monostate, int, float, bool, std::string, Node*, Component*>;

enum class ArgKind { None, Int, Float, Bool, String, Node, Component };

}  // namespace platform
