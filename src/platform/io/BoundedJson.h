#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace platform {

// Parses JSON text from outside (a scene, the settings). Refuses, with a PlatformError that
// says why and where, text that is not JSON, a number too large to hold, and values nested
// more than `maxDepth` arrays and objects deep: those are refused while reading, before
// anything is built, so no later copy, dump or walk of the value can run out of stack.
nlohmann::json parseBoundedJson(std::string_view text, int maxDepth, bool allowComments = false);

}  // namespace platform
