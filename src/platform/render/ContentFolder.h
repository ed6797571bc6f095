#pragma once

#include <filesystem>

namespace platform {

// Where the content build's sprites, fonts and sounds are: the MIRELLE_CONTENT environment
// variable when set, else the build's own content folder.
std::filesystem::path contentFolder();

}  // namespace platform
