#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>

namespace testing_support {

// The game binary headless on the real game scene, over the data folder `data`, playing
// `script`; the child's id, or -1 when it could not be started.
pid_t startHeadlessGame(const std::filesystem::path& data, const std::filesystem::path& script);

// Waits until `file` exists (a sign the child's script is under way); false after `limit`.
bool waitForFile(const std::filesystem::path& file, std::chrono::seconds limit);

// SIGKILLs the child and reaps it; false when it had already stopped by itself.
bool killAndReap(pid_t child);

// A design record file that exists holds the 58 values of a whole record (fails the test
// otherwise).
void expectWholeRecordOrAbsent(const std::filesystem::path& file);

}  // namespace testing_support
