#pragma once

#include <filesystem>

namespace platform {

// Where what ships with the game lives: "<program folder>/../share/mirelle2d" once installed,
// "<program folder>/share/mirelle2d" in a build tree (the build lays it out beside the program).
// Nothing here is a path fixed at build time, so an installed game runs from wherever it was put.
std::filesystem::path installedDataFolder();  // the share folder found beside the program, or empty
std::filesystem::path contentFolder();        // sprites, fonts, sounds: MIRELLE_CONTENT, else <share>/content
std::filesystem::path assetsFolder();         // scenes, samples, resources: MIRELLE_ASSETS, else <share>/assets

}  // namespace platform
