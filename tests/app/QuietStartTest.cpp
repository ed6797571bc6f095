#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/io/TempFolder.h"
#include "support/Scenarios.h"

namespace {

namespace fs = std::filesystem;

// The game program in a window (SDL's dummy driver) until the first frame of "GameScene", as
// a player starts it from a terminal; returns what it wrote to stderr.
std::string startInAWindow(const fs::path& root, const std::string& options) {
  const fs::path err = root / "stderr.txt";
  const std::string command = "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_STATE_HOME=\"" +
                              (root / "state").string() + "\" XDG_CONFIG_HOME=\"" + (root / "config").string() +
                              "\" \"" + MIRELLE_GAME_BINARY + "\" --report-start --data \"" + (root / "data").string() +
                              "\" " + options + " >/dev/null 2>\"" + err.string() + "\"";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  return testing_support::readFile(err);
}

// The terminal of a normal start stays quiet; the debug log is in the log file, and on the
// terminal only when asked for with --log or the settings' "log".
TEST(QuietStart, TheDebugLogGoesToTheLogFileAndToTheTerminalOnlyWhenAsked) {
  const std::string pause = "Usao sam u pause application";
  const testing_support::TempFolder root;
  EXPECT_EQ(startInAWindow(root.path(), ""), "") << "a normal start writes nothing on the terminal";
  const fs::path logFile = root / "state" / "mirelle2d" / "mirelle.log";
  EXPECT_NE(testing_support::readFile(logFile).find(pause), std::string::npos) << "the log file has the debug lines";

  EXPECT_NE(startInAWindow(root.path(), "--log").find(pause), std::string::npos);
  EXPECT_NE(testing_support::readFile(fs::path(logFile) += ".1").find(pause), std::string::npos)
      << "the run before is kept";

  fs::create_directories(root / "config" / "mirelle2d");
  std::ofstream(root / "config" / "mirelle2d" / "settings.json") << "{\"log\": true}";
  EXPECT_NE(startInAWindow(root.path(), "").find(pause), std::string::npos) << "\"log\": true in the settings";
}

}  // namespace
