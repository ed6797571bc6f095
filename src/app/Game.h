#pragma once

#include "app/CommandLine.h"

namespace app {

inline constexpr int kExitAlreadyRunning = 3;  // another copy of the game holds the data folder

// Runs the game as the options say: a desktop window, or headless (with a harness script
// when one is given). Returns the process exit code: 0, 1 for a scene or run failure,
// 2 for a bad command line or script, kExitAlreadyRunning when another copy of the game
// runs on the same data folder (it is told in a window; headless, on stderr).
int runGame(const Options& options);

}  // namespace app
