#pragma once

#include <filesystem>

namespace platform {

// Where what ships with the game lives. Each can be moved with an environment variable,
// for an installed game or a test that brings its own.
std::filesystem::path contentFolder();  // the content build's sprites, fonts, sounds: MIRELLE_CONTENT, else the build's
std::filesystem::path assetsFolder();   // scenes, samples, resources: MIRELLE_ASSETS, else the source tree's assets/

}  // namespace platform
