// Two copies of the game on one data folder let the player get items free: both started
// from the same coins, each bought a look, and both looks were kept. The second copy now
// says the game is already running and writes nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/Game.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/TempFolder.h"
#include "support/Scenarios.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> everything(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    names.insert(fs::relative(entry.path(), folder).string());
  return names;
}

TEST(SecondCopy, HeadlessOrInAWindowItSaysTheGameIsRunningAndWritesNothing) {
  const testing_support::TempFolder root;
  const fs::path data = root / "data";
  fs::create_directories(data);
  const platform::DataFolderLock running(data);  // the first copy
  ASSERT_EQ(running.state(), platform::DataFolderLock::State::held);
  const auto before = everything(data);
  const std::string game = std::string(MIRELLE_GAME_BINARY) + " --data \"" + data.string() + "\"";
  const std::string said = (root / "said.txt").string();
  const int headless = std::system(
      (game + " --headless --scene GameScene --out \"" + (root / "out").string() + "\" 2>\"" + said + "\"").c_str());
  ASSERT_TRUE(WIFEXITED(headless));
  EXPECT_EQ(WEXITSTATUS(headless), app::kExitAlreadyRunning);
  EXPECT_NE(testing_support::readFile(said).find("already running"), std::string::npos)
      << testing_support::readFile(said);
  EXPECT_EQ(everything(data), before);
  // The window copy shows its window until the player closes it (here: the system asks it to end).
  const int window = std::system(
      ("bash -c 'SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + game + " & sleep 3; kill -TERM $!; wait $!'").c_str());
  ASSERT_TRUE(WIFEXITED(window));
  EXPECT_EQ(WEXITSTATUS(window), app::kExitAlreadyRunning);
  EXPECT_EQ(everything(data), before);
}

}  // namespace
