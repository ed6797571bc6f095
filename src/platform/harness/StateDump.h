#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/math/Vec.h"

namespace platform {

class Engine;
class Node;
class SoundLedger;

// What the harness writes with `dump`: the screen, the local clock, the listener volume and
// what managers report at the top level (current menu, open popup); the node tree (names,
// active flags, rectangles on screen and what each component shows: sprites, tints as
// colour strings, texts and fonts, canvas groups, bound button calls, sounds played since
// the last report); the key-value store, the files in the data folder, the captured log
// lines, the host calls and the opened addresses.
nlohmann::json dumpState(Engine& engine, SoundLedger& sounds);
nlohmann::json dumpNode(const Node& node, SoundLedger& sounds);
nlohmann::json summaries(Engine& engine);  // the top-level part managers report (current menu, open popup)

// The node's layout rectangle in screenshot pixels: origin at the top-left, y down, as `tap` takes.
Rect screenRect(const Node& node);
std::string screenRectText(Rect rect);  // "X Y WIDTH HEIGHT", as `expect rect` takes it

}  // namespace platform
