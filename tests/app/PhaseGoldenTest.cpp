#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/store/MemoryStore.h"
#include "support/Golden.h"
#include "support/TestEngine.h"

namespace {

// The three screens of a look and its photo with a setting, as a player sees them on a small phone (360 x 640),
// compared with tests/golden/phase_<name>.png: the girl as drawn by the content build, the layout round her and the
// dress-up items on her. The girl stands still (the motion setting off), so a picture is her rest pose whatever moment
// it is taken at; her idle life has its own test (IdleLife).
struct Phase {
  const char* name;
  const char* script;  // from the main screen, a finger's way to the screen to draw
};

const Phase kPhases[] = {
    {"main", "wait 1"},
    {"dressup",
     "press MainCustomGirl/NextButton\nwait 1.5\npress MainDressUp/DressesButton\nwait 1.2\n"
     "press MainDressUp/DressesButton\nwait 1.2\npress MainDressUp/ShoesButton\nwait 1.2\n"
     "press MainDressUp/ShoesButton\nwait 1.2"},
    {"capture",
     "press MainCustomGirl/NextButton\nwait 1.5\npress MainDressUp/DressesButton\nwait 1.2\n"
     "press MainDressUp/DressesButton\nwait 1.2\npress MainDressUp/NextButton\nwait 1.5"},
    // The photo with a setting: the beach bought on the capture screen, the photo taken.
    {"photo",
     "press MainCustomGirl/NextButton\nwait 1.5\npress MainDressUp/NextButton\nwait 1.5\n"
     "press DressCapture/PhotoSettings/Setting05\nwait 1\npress PurchaseDialog/BuyButton\nwait 1.5\n"
     "press DressCapture/CameraButton\nwait 1.5"},
};

class PhaseGolden : public ::testing::TestWithParam<Phase> {};

TEST_P(PhaseGolden, LooksLikeItsGoldenPicture) {
  testing_support::TestEngine game(360, 640);
  game.store().setInt("Motion", 0);
  game.load("GameScene");
  game.run("frames 2\n" + std::string(GetParam().script));
  game.engine().drawer()->draw(game.tree());
  testing_support::expectMatchesGolden(game.engine().drawer()->readPixels(0, 0, 0, 0),
                                       std::string("phase_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Screens, PhaseGolden, ::testing::ValuesIn(kPhases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
