/*
 * Runs the game on the desktop host with the simulated content service and judges it by the
 * complete log and by the engine's exit request. Each test starts one frame after the bridge scene
 * is loaded.
 */
#include <gtest/gtest.h>

#include "../platform/io/TempFolder.h"
#include "platform/host/DesktopHost.h"
#include "platform/log/Log.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// The desktop host with the shipped simulated service, as a desktop run has it.
class DesktopService : public ::testing::Test {
 protected:
  void SetUp() override {
    game.load("Loading/bridge");
    game.frames(1);
  }
  testing_support::TempFolder pictures;
  // Declared after the folder because its initializer reads the folder's path; members are
  // destroyed in reverse, so the host goes before the folder does.
  TestEngine game{std::make_unique<platform::DesktopHost>(pictures.path(), platform::loadDesktopService())};
};

TEST_F(DesktopService, TheLogShowsTheServicesStartSequence) {
  // Long enough for two questions: one at about 3 s, answered as not ready, and one about 3 s
  // later, answered as ready and followed by the start.
  game.harness().waitSeconds(7);
  // The whole log is compared in order, so one extra or missing line fails the test.
  EXPECT_EQ(platform::log().lines(),
            (std::vector<std::string>{
                "CMS je inicijalizovan :)",
                "Kliknut je ShowBanner",
                "Host call showBanner(\"banner\")",
                "The content service would show the banner \"banner\" (nothing is shown on the desktop)",
                "Banner ready!",
                "Kliknut je isActionLoaded za ID app_start",
                "Host call isActionLoaded(\"app_start\")",
                "Action sa imenom: app_start nije dostupan",
                "Kliknut je isActionLoaded za ID app_start",
                "Host call isActionLoaded(\"app_start\")",
                "Kliknut je StartCMSAction za app_start",
                "Host call startAction(\"app_start\")",
                "The content service would show the content for action \"app_start\" (nothing is "
                "shown on the desktop)",
                "Kliknut je StartCMSAction za app_start",
            }));
}

TEST_F(DesktopService, TheExitActionFinishesTheApp) {
  game.run("call TarvaneCMS TarvaneCMS.StartCMSAction AppExit");
  // Only the request to exit is checked; the test process itself goes on.
  EXPECT_TRUE(game.engine().exitRequested());
}

}  // namespace
