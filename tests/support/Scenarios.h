#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

class TestEngine;

std::string readFile(const std::filesystem::path& path);  // the whole file as text; "" when absent

// A harness script or data file of tests/scenarios/<folder>/.
std::filesystem::path scenarioPath(const std::string& folder, const std::string& name);

// Runs tests/scenarios/<folder>/<name> on `game`; throws ScriptError naming its line.
void runScenario(TestEngine& game, const std::string& folder, const std::string& name);

// Runs the game program headless on "GameScene" with a scenario script, a data folder and an
// output folder; returns its exit status (0 when every expectation held). Two runs on one
// data folder are a restart.
int runGameProgram(const std::string& folder, const std::string& script, const std::filesystem::path& data,
                   const std::filesystem::path& out);

}  // namespace testing_support
