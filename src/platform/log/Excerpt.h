#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform {

// How much of a value from outside (a settings file, a scene, the store, a host callback)
// a log line or an error quotes: enough to recognise it, never the whole of a huge one.
inline constexpr std::size_t kExcerptLength = 60;

// The text itself when it is short; else its first kExcerptLength bytes (never half a UTF-8
// character) followed by "... (N bytes)". Control characters are written as \xNN.
std::string excerpt(std::string_view text);
// The value's JSON text, cut the same way. Only as much of the value is walked as is
// printed, so a value nested thousands of levels deep is quoted without deep recursion.
std::string jsonExcerpt(const nlohmann::json& value);

}  // namespace platform
