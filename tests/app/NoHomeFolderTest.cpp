// With HOME and the XDG folders unset (or relative) the window game wrote its settings
// into the folder it was started from (./.config/mirelle2d/settings.json).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/io/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(NoHomeFolder, TheGameNeverWritesIntoTheFolderItWasStartedFrom) {
  const testing_support::TempFolder root;
  fs::create_directories(root / "started" / "here");
  const std::string game = std::string(MIRELLE_GAME_BINARY) + " --data \"" + (root / "data").string() + "\"";
  // env -i starts the game with an empty environment, so HOME and the XDG variables are unset in
  // the first run; in the second they are relative and would resolve against the folder entered by
  // cd.
  for (const std::string& environment :
       {std::string("env -i"), std::string("env -i HOME=rel XDG_CONFIG_HOME=rel/cfg XDG_STATE_HOME=rel/state")}) {
    const std::string command = "cd \"" + (root / "started" / "here").string() + "\" && " + environment +
                                " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + game +
                                " --report-start >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << environment;
    EXPECT_EQ(WEXITSTATUS(status), 0) << environment;
    EXPECT_TRUE(fs::is_empty(root / "started" / "here")) << environment << ": something was written where it started";
  }
  // An empty start folder alone would not show that the game saves at all; prefs under the --data
  // folder shows that it wrote, and where. Both runs share that folder.
  EXPECT_TRUE(fs::exists(root / "data" / "prefs"));
}

}  // namespace
