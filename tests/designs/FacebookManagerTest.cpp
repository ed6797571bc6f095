/*
 * Drives a FacebookManager in a small inline scene through script commands and checks two results:
 * the calls collected by the recording host and the lines written to the log. The scene is loaded
 * and run for one frame before a test sends anything. The tests cover the accepted share names,
 * names that match nothing, and a host that cannot be reached.
 */
#include <gtest/gtest.h>

#include "designs/FacebookManager.h"
#include "platform/host/RecordingHost.h"
#include "platform/log/Log.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

const char* kShareScene = R"({"nodes": [
  {"name": "Share", "components": [{"type": "FacebookManager", "description": "Share/Description"}], "children": [
    {"name": "Description", "components": [{"type": "Text", "text": "my look"}]}]}
]})";

class Sharing : public ::testing::Test {
 protected:
  void SetUp() override {
    game.loadText(kShareScene);
    game.frames(1);
  }
  // The quotes keep the name one script argument, which matters for the empty name and the one
  // ending in a space.
  void share(const std::string& name) { game.run("call Share FacebookManager.ShareTo \"" + name + "\""); }
  std::string photoPath() const { return (game.dataFolder() / "temp.png").string(); }

  TestEngine game;
};

TEST_F(Sharing, TheTwoShareNamesHandThePhotoPathAndTheFixedTitleToTheHost) {
  game.run("call Share FacebookManager.SetDescription");
  EXPECT_EQ(game.node("Share").getComponent<FacebookManager>()->imageDescription, "my look");
  share("ShareToInstagram");  // before any photo: the host is told where it would be
  share("ShareToTwitter");
  ASSERT_EQ(game.host().calls().size(), 2u);
  EXPECT_EQ(game.host().calls()[0], (platform::HostCall{"ShareToInstagram", {photoPath(), "Mirelle 2D"}}));
  EXPECT_EQ(game.host().calls()[1], (platform::HostCall{"ShareToTwitter", {photoPath(), "Mirelle 2D"}}));
  game.run("expect log \"ShareTo: ShareToTwitter\"");
}

TEST_F(Sharing, OtherNamesDoNothingAndWriteNoLine) {
  // Names must match exactly: a lower-case first letter, an empty name and a trailing space each
  // count as another name.
  for (const char* name : {"shareToTwitter", "", "ShareToFacebook", "ShareToInstagram "}) share(name);
  EXPECT_TRUE(game.host().calls().empty());
  game.run("expect nolog \"ShareTo:\"");
}

TEST_F(Sharing, AnUnreachableHostFailsTheCallAfterTheLogLine) {
  game.host().setUnreachable(true);
  share("ShareToTwitter");
  EXPECT_TRUE(game.host().calls().empty());
  game.run("expect log \"ShareTo: ShareToTwitter\"");
}

}  // namespace
