#pragma once

#include "app/CommandLine.h"

namespace app {

// Runs the game as the options say: a desktop window, or headless (with a harness script
// when one is given). Returns the process exit code: 0, 1 for a scene or run failure,
// 2 for a bad command line or script.
int runGame(const Options& options);

}  // namespace app
