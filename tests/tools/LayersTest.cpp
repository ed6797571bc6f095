#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/io/TempFolder.h"
#include "support/Scenarios.h"

namespace {

namespace fs = std::filesystem;

struct CheckRun {
  int status = -1;     // the checker's exit status
  std::string output;  // what it printed
};

// tools/layers.py, the layering check of `make lint`, over the fixture tree
// tests/fixtures/layers/<name> (its layers.txt and src/).
CheckRun checkFixture(const std::string& name) {
  const fs::path fixture = fs::path(MIRELLE_TESTS_DIR) / "fixtures" / "layers" / name;
  const testing_support::TempFolder scratch;
  const fs::path out = scratch.path() / "out.txt";
  const std::string command = "python3 \"" + (fs::path(MIRELLE_TESTS_DIR) / ".." / "tools" / "layers.py").string() +
                              "\" --layers \"" + (fixture / "layers.txt").string() + "\" --src \"" +
                              (fixture / "src").string() + "\" >\"" + out.string() + "\" 2>&1";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, testing_support::readFile(out)};
}

// Each way of breaking the layering is named with the file and line to change: an include of
// a layer above (also from the engine's folder), a peer's header, a forward declaration of a
// class from above, and circles of components within a folder and across two.
TEST(Layers, EveryUpwardSidewaysOrCircularArrowFailsTheCheckWithItsFileAndLine) {
  const CheckRun run = checkFixture("tangled");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output,
            "base/Node.h:4: includes middle/Editor.h: 'middle' is above 'base' (upward)\n"
            "gifts/Gift.h:3: includes top/Shop.h: 'top' and 'gifts' are peers (sideways)\n"
            "middle/Editor.h:4: includes top/Shop.h: 'top' is above 'middle' (upward)\n"
            "middle/Stage.h:3: declares Shop of top/Shop.h: 'top' is above 'middle' (upward)\n"
            "middle/Dice: circle of components middle/Dice <-> middle/Pin (through middle/Dice.h:3, middle/Pin.h:3)\n"
            "middle/Editor: circle of components middle/Editor <-> top/Shop (through middle/Editor.h:4, "
            "top/Shop.h:3)\n");
}

// The same folders with every arrow pointing down pass: includes within a folder and from
// above, forward declarations of classes below, and a circle inside the bracketed (engine) folder.
TEST(Layers, ATreeWhoseArrowsAllPointDownPasses) {
  const CheckRun run = checkFixture("clean");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "");
}

}  // namespace
