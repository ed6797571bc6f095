#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/io/TempFolder.h"
#include "support/Scenarios.h"

namespace fs = std::filesystem;
using testing_support::runGameScript;

namespace {

// Two runs of the game on one data folder: the first ends a session, the second is the
// next start, which offers the last design or not.
class NextStart : public ::testing::Test {
 protected:
  NextStart() { testing_support::skipDailyReward(root / "data"); }

  int play(const std::string& name, const std::string& script) {
    const fs::path file = root / (name + ".txt");
    std::ofstream(file) << script;
    return runGameScript(file, root / "data", root / "out");
  }

  testing_support::TempFolder root;
};

// On the dress-up screen with a dress on.
constexpr const char* kDressed =
    "wait 1.5\npress MainCustomGirl/NextButton\nwait 1.5\npress MainDressUp/DressesButton\nwait 1.2\n"
    "tap 500 480\nwait 1.2\npress MainDressUp/DressesButton\nwait 1.2\n"
    "expect sprite MainDressUp/DressUpStage/dressesContainerDressUp dress01\n";
// On the main screen with the third skin tone.
constexpr const char* kSkinTone =
    "wait 1.5\npress MainCustomGirl/SkinToneButton\nwait 1.2\npress MainCustomGirl/SkinTonePanel/SkinTone03\n"
    "wait 1.2\npress MainCustomGirl/SkinToneButton\nwait 1.2\n";

constexpr const char* kNotOffered = "wait 3\nexpect visible ContinuePrompt false\n";
// The prompt shows the picture of the look it offers.
constexpr const char* kOffered =
    "wait 1.5\nexpect visible ContinuePrompt true\nexpect sprite ContinuePrompt/Look lastDesign.png\n"
    "screenshot continue_prompt.png\npress ContinuePrompt/YesButton\nwait 1.5\n";

struct Ending {
  const char* name;
  const char* script;  // after kDressed; the end of a script closes the game as a closed window does
  bool offered;
};

// clang-format off
constexpr Ending kEndings[] = {
    {"exit dialog yes",              "key back\nwait 1\npress ExitDialog/YesButton\nwait 0.5\n", false},
    {"window closed",                "",                                                         true},
    {"killed",                       "exit\n",                                                   false},
    {"killed after the background",  "pause\nwait 1\nresume\nwait 1\nexit\n",                    true},
    {"background, then killed",      "pause\nexit\n",                                            true},
};
// clang-format on

TEST_F(NextStart, HowASessionEndsDecidesWhetherTheLookIsOffered) {
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.name);
    fs::remove_all(root / "data");
    testing_support::skipDailyReward(root / "data");
    ASSERT_EQ(play("first", std::string(kDressed) + ending.script), 0);
    const std::string next =
        ending.offered
            ? std::string(kOffered) + "expect sprite MainDressUp/DressUpStage/dressesContainerDressUp dress01\n"
            : std::string(kNotOffered);
    EXPECT_EQ(play("next", next), 0);
  }
}

// The load menu and the black screen have no look of their own: leaving the game there keeps
// the look of the screen they were opened from or lead to.
TEST_F(NextStart, LeavingFromTheLoadMenuKeepsTheLookOfTheMainScreen) {
  ASSERT_EQ(play("first", std::string(kSkinTone) +
                              "press MainCustomGirl/LoadButton\nwait 1.5\nexpect visible DressLoading true\n"),
            0);
  EXPECT_EQ(
      play("next", std::string(kOffered) + "expect sprite MainDressUp/DressUpStage/girlContainerDressUp body03\n"
                                           "expect sprite MainDressUp/DressUpStage/handsContainerDressUp hands03\n"),
      0);
}

TEST_F(NextStart, LeavingDuringTheBlackScreenKeepsTheLookItLeadsTo) {
  ASSERT_EQ(play("first", std::string(kSkinTone) +
                              "press MainCustomGirl/NextButton\nframes 3\nexpect visible BlackScreen true\n"),
            0);
  EXPECT_EQ(
      play("next", std::string(kOffered) + "expect sprite MainDressUp/DressUpStage/girlContainerDressUp body03\n"), 0);
}

// Continuing the untouched girl would only repeat a fresh start.
TEST_F(NextStart, AFreshStartLeftAsItIsIsNotOffered) {
  ASSERT_EQ(play("first", "wait 1.5\npause\nresume\nwait 1\n"), 0);
  EXPECT_EQ(play("next", kNotOffered), 0);
}

}  // namespace
