#pragma once

#include <filesystem>

#include "platform/Engine.h"

namespace fuzzing {

// One engine over test doubles (memory store, recording host) with the game's assets, made
// once per fuzzing process: the readers under test may reach the engine's facilities.
platform::Engine& fuzzEngine();
std::filesystem::path fuzzFolder();  // a scratch folder of this process, in memory (/dev/shm) where it can be

}  // namespace fuzzing
