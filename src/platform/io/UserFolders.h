#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// A folder named by an environment variable (HOME, XDG_DATA_HOME, XDG_CONFIG_HOME...): none
// when it is unset, empty or relative. The XDG rules say a relative value is to be ignored,
// and taking one would write into whatever folder the game was started from.
std::optional<std::filesystem::path> userFolder(const char* variable);

// $XDG_<kind>_HOME, else $HOME/<homeRelative> (".config", ".local/share"); none without either.
std::optional<std::filesystem::path> xdgFolder(const char* variable, const char* homeRelative);

}  // namespace platform
