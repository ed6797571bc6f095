#pragma once

#include <string>
#include <string_view>

namespace platform {

class Node;
class Component;

// Calls the operation named `operation` on the first component of `node` whose class has
// one, passing `argument` converted to what it takes (none, text, whole number, number,
// true/false). Returns false, and logs why, when no component has such an operation or
// the argument does not convert.
bool sendMessage(Node& node, std::string_view operation, const std::string& argument);
// The same for one given component; false, logged, when its class has no such operation.
bool callByName(Component& component, std::string_view operation, const std::string& argument);

}  // namespace platform
