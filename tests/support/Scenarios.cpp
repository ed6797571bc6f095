/*
 * Plays harness scripts in two ways: inside the test's own process on a TestEngine, or in the real
 * game program started through the shell, where the exit status carries the result. Scripts named
 * by folder and name are resolved under the tests folder, while the program can also take a script
 * from any path. The store helper prepares a data folder and has to run before the program that
 * uses it.
 */
#include "support/Scenarios.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/harness/Script.h"
#include "platform/store/SqliteStore.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "support/TestEngine.h"

namespace testing_support {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path fixturePath(const std::string& relative) { return fs::path(MIRELLE_TESTS_DIR) / "fixtures" / relative; }

fs::path scenarioPath(const std::string& folder, const std::string& name) {
  return fs::path(MIRELLE_TESTS_DIR) / "scenarios" / folder / name;
}

void runScenario(TestEngine& game, const std::string& folder, const std::string& name) {
  game.harness().run(platform::parseScript(readFile(scenarioPath(folder, name)), name));
}

void skipDailyReward(const fs::path& data) {
  // SQLite creates a missing database file but not the folder it lies in.
  fs::create_directories(data / "prefs");
  platform::SqliteStore store(data / "prefs" / platform::kStoreFileName);
  store.setString("Reward", platform::formatDefault(platform::ManualClock{}.now()));
  store.save();
}

int runGameProgram(const std::string& folder, const std::string& script, const fs::path& data, const fs::path& out,
                   const std::string& clock, const std::string& scene) {
  return runGameScript(scenarioPath(folder, script), data, out, clock, scene);
}

int runGameScript(const fs::path& script, const fs::path& data, const fs::path& out, const std::string& clock,
                  const std::string& scene) {
  // The quotes keep paths with spaces whole in the shell; an empty scene or clock leaves its
  // option out altogether.
  std::string command = std::string("\"") + MIRELLE_GAME_BINARY + "\" --headless" +
                        (scene.empty() ? std::string() : " --scene " + scene) + " --data \"" + data.string() +
                        "\" --out \"" + out.string() + "\" --script \"" + script.string() + "\"";
  if (!clock.empty()) command += " --clock \"" + clock + "\"";
  int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code: on Linux an exit with 3 arrives as 768
  // and is turned back into 3 here. A command that did not exit normally gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_support
