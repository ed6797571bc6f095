#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

class TestEngine;

std::string readFile(const std::filesystem::path& path);  // the whole file as text; "" when absent

// A file under tests/fixtures/ ("designs/dressed.xml": a design record of a dressed girl,
// body03 in dress01, to stand as a last design or a slot's record).
std::filesystem::path fixturePath(const std::string& relative);

// A harness script or data file of tests/scenarios/<folder>/.
std::filesystem::path scenarioPath(const std::string& folder, const std::string& name);

// Runs tests/scenarios/<folder>/<name> on `game`; throws ScriptError naming its line.
void runScenario(TestEngine& game, const std::string& folder, const std::string& name);

// Marks today's daily reward as collected in the store of data folder `data`, as the virtual
// clock of a run without --clock sees today: that run starts without the reward popup.
void skipDailyReward(const std::filesystem::path& data);

// Runs the game program headless on `scene` ("" for the program's own first scene) with a
// scenario script, a data folder and an output folder; returns its exit status (0 when every
// expectation held). Two runs on one data folder are a restart. `clock` ("yyyy-mm-dd
// HH:MM:SS", optional) starts the local clock.
int runGameProgram(const std::string& folder, const std::string& script, const std::filesystem::path& data,
                   const std::filesystem::path& out, const std::string& clock = "",
                   const std::string& scene = "GameScene");
// The same with a script file anywhere (a script a test wrote).
int runGameScript(const std::filesystem::path& script, const std::filesystem::path& data,
                  const std::filesystem::path& out, const std::string& clock = "",
                  const std::string& scene = "GameScene");

}  // namespace testing_support
