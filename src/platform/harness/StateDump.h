#pragma once

#include <nlohmann/json.hpp>

namespace platform {

class Engine;
class Node;

// What the harness writes with `dump`: the node tree (names, active flags and what each
// component shows: sprites, tints as colour strings, texts), the key-value store, the files
// in the data folder, the captured log lines, the host calls and the opened addresses.
nlohmann::json dumpState(Engine& engine);
nlohmann::json dumpNode(const Node& node);

}  // namespace platform
