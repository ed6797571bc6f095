#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/host/DesktopHost.h"
#include "platform/host/SimulatedService.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;
namespace fs = std::filesystem;

namespace {

// The real "GameScene" over the desktop's host and its shipped service: a share copies the
// photo into the pictures folder, and the player reads where, in the export's notice.
TEST(DesktopShare, InstagramAndTwitterSayWhereThePictureWent) {
  const fs::path pictures = testing_support::freshFolder("desktop-share") / "Pictures";
  TestEngine game(std::make_unique<platform::DesktopHost>(
      pictures, platform::SimulatedService::load(fs::path(MIRELLE_ASSETS_DIR) / "host" / "content_service.json")));
  game.load("GameScene");
  game.run(R"(
    frames 1
    press MainCustomGirl/NextButton
    wait 1.5
    press MainDressUp/NextButton
    wait 1.5
    press DressCapture/CameraButton
    wait 1.2
  )");
  for (const char* service : {"Instagram", "Twitter"}) {
    SCOPED_TRACE(service);
    game.run(std::string("press PhotoPanel/") + service + "Button\nwait 0.5");
    EXPECT_TRUE(game.isOpen("ExportNotice"));
    const std::string told = game.text("ExportNotice/Text");
    EXPECT_NE(told.find(pictures.string()), std::string::npos) << told;
    EXPECT_NE(told.find(std::string("Mirelle 2D ") + service), std::string::npos) << told;
    game.run("wait 3");  // the notice closes by itself
    EXPECT_FALSE(game.isOpen("ExportNotice"));
  }
  std::size_t copies = 0;
  for (const auto& entry : fs::directory_iterator(pictures)) copies += entry.path().extension() == ".png";
  EXPECT_EQ(copies, 2u);
}

// The two buttons are told apart at a glance.
TEST(DesktopShare, TheShareButtonsHaveTheirOwnIcons) {
  TestEngine game;
  game.load("GameScene");
  game.frames(1);
  const std::string instagram = game.sprite("PhotoPanel/InstagramButton/Icon");
  const std::string twitter = game.sprite("PhotoPanel/TwitterButton/Icon");
  EXPECT_EQ(instagram, "icon_instagram");
  EXPECT_EQ(twitter, "icon_twitter");
}

}  // namespace
