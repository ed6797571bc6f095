#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/host/FileChooser.h"
#include "platform/image/Png.h"
#include "platform/io/DataFolder.h"
#include "platform/io/OpenedFiles.h"
#include "platform/store/MemoryStore.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// The host's dialog, which here only counts how often it was shown.
class CountingChooser : public platform::FileChooser {
 public:
  int shown = 0;
  void choose() override { ++shown; }
};

// The load menu offers the button only where the host has a chooser (the browser); there a
// finger on it shows the dialog once, and the picked file comes back as a dropped one does,
// through the same checks: a picture without its look is refused with a message.
TEST(OpenPicture, TheLoadMenuOffersItOnlyWhereTheHostHasAFileChooser) {
  for (const bool withChooser : {false, true}) {
    SCOPED_TRACE(withChooser ? "a host with a chooser" : "no chooser");
    TestEngine game;
    game.store().setInt("Motion", 0);
    CountingChooser* chooser = nullptr;
    if (withChooser) {
      auto owned = std::make_unique<CountingChooser>();
      chooser = owned.get();
      game.engine().provide<platform::FileChooser>(std::move(owned));
    }
    game.load("GameScene");
    game.frames(1);
    game.run("wait 1\npress MainCustomGirl/LoadButton\nwait 1.5");
    EXPECT_EQ(game.active("DressLoading/OpenPictureButton"), withChooser);
    if (!chooser) continue;
    game.run("press DressLoading/OpenPictureButton\nframes 1");
    EXPECT_EQ(chooser->shown, 1);
    game.engine().files().writeAll("picked.png",
                                   platform::encodePng({4, 4, std::vector<std::uint8_t>(64, 200)}, 3, {}));
    platform::openedFiles(game.engine()).add(game.dataFolder() / "picked.png");
    game.run("wait 0.6\nexpect popup ExportNotice\nexpect active DressLoading true");
  }
}

}  // namespace
