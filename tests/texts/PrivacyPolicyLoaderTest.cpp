/*
 * Drives the privacy panel of the real game scene with scripted fingers, keys and wheel, and
 * checks its visibility, texts, scrolling and the addresses it asks to open. Each test starts the
 * game over a fixture's policy or the game's own, then runs frames until the background read has
 * delivered, as the texts are not there before. Results are read from the scene's nodes, the
 * loader's static instance, the recording URL opener and the captured log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/host/UrlOpener.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"
#include "texts/PrivacyPolicyLoader.h"

using testing_support::TestEngine;

namespace {

const std::string kPanel = "PrivacyPanel";
const std::string kBody = "PrivacyPanel/Panel/Viewport/Content/Body";
const std::string kLink = "PrivacyPanel/Panel/LinkButton/Label";
const std::string kEmail = "PrivacyPanel/Panel/EmailButton/Label";
const std::string kContent = "PrivacyPanel/Panel/Viewport/Content";
// Finger positions on a 540 x 960 screen.
const char* const kOpen = "tap 485 135";
const char* const kTapLink = "tap 270 797";
const char* const kTapEmail = "tap 270 849";
const char* const kTapClose = "tap 490 865";

std::filesystem::path fixture(const std::string& name) {
  return std::filesystem::path(MIRELLE_TESTS_DIR) / "fixtures" / name;
}

// The real "GameScene", its policy read from a folder of tests/fixtures (or the game's own).
class PrivacyPanelTest : public ::testing::Test {
 protected:
  // Has to come first in each test, since the other helpers dereference `game`. An empty list
  // leaves the game's own policy in use.
  void start(std::vector<std::filesystem::path> roots) {
    game = std::make_unique<TestEngine>(540, 960, std::move(roots));
    game->load("GameScene");
  }
  platform::CanvasGroup& group() { return *game->node(kPanel).getComponent<platform::CanvasGroup>(); }
  // Not the opposite of hidden(): a panel with, say, alpha 0 that still blocks raycasts is
  // neither, so a half-made switch fails whichever of the two a test expects.
  bool shown() { return group().alpha == 1 && group().blocksRaycasts && group().interactable; }
  bool hidden() { return group().alpha == 0 && !group().blocksRaycasts && !group().interactable; }
  PrivacyPolicyLoader& loader() { return *PrivacyPolicyLoader::instance; }
  // Runs frames until the background read is done; a bounded number, whatever the machine.
  void waitForRead() {
    // If the read never delivers, the loop gives up after 5000 frames and the checks that follow
    // fail, instead of the test hanging.
    for (int i = 0; i < 5000 && !readDone(); ++i) game->frames(1);
  }
  // Either sign is enough, because a policy with a fault leaves the body empty for good while the
  // e-mail address read before the fault still reaches the loader.
  bool readDone() { return !game->text(kBody).empty() || !loader().emailPrivacyPolicy.empty(); }
  // Zero is the top of the policy; the value grows as the content moves up to show later text.
  float contentY() { return game->node(kContent).rect().anchoredPosition.y; }

  std::unique_ptr<TestEngine> game;
};

}  // namespace

TEST_F(PrivacyPanelTest, ThePanelStartsHiddenAndItsTextsArriveOverFramesWithTheContentToggled) {
  start({fixture("privacy")});
  game->frames(1);
  EXPECT_TRUE(hidden());
  EXPECT_EQ(game->text("PrivacyPanel/Panel/Title"), "Privacy Policy");
  waitForRead();
  // The frame that set the texts hid the content; the next three show, hide and show it.
  std::vector<bool> contentActive{game->active(kContent)};
  for (int i = 0; i < 5; ++i) {
    game->frames(1);
    contentActive.push_back(game->active(kContent));
  }
  // The wait stops on the very frame that brought the texts, which gives the first sample; the
  // last two show that the toggling has ended.
  EXPECT_EQ(contentActive, (std::vector<bool>{false, true, false, true, true, true}));
  EXPECT_EQ(game->text(kBody), "Account. <b>Body</b> text");
  EXPECT_TRUE(game->node(kBody).getComponent<platform::Text>()->richText());
  EXPECT_EQ(game->text(kLink), "https://fixture.example/policy") << "the later link string wins";
  EXPECT_EQ(game->text(kEmail), "first@example.org.second") << "e-mail strings join";
  EXPECT_TRUE(hidden()) << "reading does not show the panel";

  // No frame runs between these calls, so both must act at once. The e-mail text is checked again
  // because it is built by joining: it must not have grown.
  loader().EnablePanel();
  loader().DisablePanel();
  EXPECT_TRUE(hidden());
  EXPECT_EQ(game->text(kEmail), "first@example.org.second");
}

TEST_F(PrivacyPanelTest, AFingerOpensItFollowsItsLinksAndTheBackKeyOrItsButtonClosesIt) {
  start({fixture("privacy")});
  waitForRead();
  game->run(kOpen);
  ASSERT_TRUE(shown());
  game->run("wait 0.2");  // settled: its buttons react
  game->run(std::string(kTapLink) + "\n" + kTapEmail);
  EXPECT_EQ(game->urls().opened(),
            (std::vector<std::string>{"https://fixture.example/policy", "mailto:first@example.org.second"}));

  // The wait gives an exit dialog time to open, had the same key press reached it as well.
  game->run("key escape\nwait 0.5");
  EXPECT_TRUE(hidden());
  EXPECT_FALSE(game->isOpen("ExitDialog")) << "the back key that closed the panel does not open the exit dialog";
  game->run("key escape");
  EXPECT_TRUE(game->isOpen("ExitDialog")) << "with the panel closed the back key asks to exit";
  game->run("wait 0.5\nkey escape\nwait 1.1");  // once it is open, back is its no

  game->run(kOpen);
  EXPECT_TRUE(shown());
  game->run(std::string("wait 0.2\n") + kTapClose);
  EXPECT_TRUE(hidden());
  // The list of opened addresses covers the whole test, so it must still hold just the two from
  // the first opening.
  game->run(kTapLink);
  EXPECT_EQ(game->urls().opened().size(), 2u) << "a hidden panel's buttons do not react";
}

TEST_F(PrivacyPanelTest, TheBodyScrollsWithTheFingerAndStopsAtItsEnds) {
  start({});
  waitForRead();
  game->run(kOpen);
  game->run("drag 270 300 270 700");
  EXPECT_NEAR(contentY(), 0, 0.01) << "the top of the policy stays at the top";
  game->run("drag 270 600 270 300");
  const float scrolled = contentY();
  // Two layout units a pixel here; the drag starts once the finger has moved 10 px.
  EXPECT_GT(scrolled, 2 * (300 - 30)) << "the content follows the finger";
  // Without any loss 300 px would move the content 600 units; losing the first 10 px leaves 580,
  // within the accepted 540 to 600.
  EXPECT_LE(scrolled, 2 * 300);
  // Each drag covers 450 px, at most 900 units, so the twenty reach down to 18000 units. The
  // further drag that changes nothing proves that the end was reached.
  for (int i = 0; i < 20; ++i) game->run("drag 270 700 270 250");
  const float end = contentY();
  game->run("drag 270 700 270 250");
  EXPECT_FLOAT_EQ(contentY(), end) << "the end of the policy stays at the bottom";
  EXPECT_GT(end, scrolled);
}

TEST_F(PrivacyPanelTest, AFaultInThePolicyLeavesTheScenesTextsAndTheContentAlone) {
  start({fixture("privacy_broken")});
  waitForRead();
  // After a good read the content is toggled over the next three frames, so five are enough to
  // show that none of it happens here.
  game->frames(5);
  EXPECT_EQ(loader().emailPrivacyPolicy, "kept@example.org") << "what came before the fault is kept";
  // The address is kept in the loader but not put on the label: the scene's texts stay untouched
  // by a read that failed.
  EXPECT_EQ(game->text(kEmail), "");
  EXPECT_EQ(game->text(kBody), "");
  EXPECT_TRUE(game->active(kContent));
  EXPECT_TRUE(game->logged("the \"privacy_policy_link_text\" string has no <a> child"));
}

TEST_F(PrivacyPanelTest, OnlyWebAndMailAddressesAreOpened) {
  start({fixture("privacy")});
  waitForRead();
  // Setting the loader's fields replaces what was read from the fixture, so addresses that the
  // policy does not hold can be tried.
  loader().linkPrivacyPolicy = "file:///etc/passwd";
  loader().GoToSitePrivacyPolicy();
  loader().emailPrivacyPolicy = "a@b.org?body=x y";
  loader().GoToEmail();
  EXPECT_TRUE(game->urls().opened().empty());
  // The second address is refused in spite of its mailto scheme, so the scheme alone does not
  // decide.
  EXPECT_EQ(game->urls().refused(), (std::vector<std::string>{"file:///etc/passwd", "mailto:a@b.org?body=x y"}));
  EXPECT_TRUE(game->logged("Refusing to open \"file:///etc/passwd\""));
}

TEST_F(PrivacyPanelTest, ASizeTagOutOfRangeIsLoggedOnceAndTheRestOfTheBodyIsDrawn) {
  start({fixture("privacy_size")});
  waitForRead();
  // The panel is opened and drawn twice, so a fault reported on each opening or each draw would be
  // counted more than once below.
  game->run(std::string(kOpen) + "\nwait 0.5\nscreenshot size_open.png\n" + kTapClose + "\n" + kOpen +
            "\nwait 0.5\nscreenshot size_again.png");
  const platform::Text& body = *game->node(kBody).getComponent<platform::Text>();
  EXPECT_GT(body.drawnRect().height, 0) << "the body is drawn";
  const auto lines = platform::log().lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("<size=88888888888>") != std::string::npos; }),
            1);
  EXPECT_FALSE(game->logged("rebuild the content"));
}

TEST_F(PrivacyPanelTest, WhenTheSystemCannotOpenTheLinkThePlayerIsTold) {
  start({fixture("privacy")});
  waitForRead();
  game->run(std::string(kOpen) + "\nwait 0.2");  // settled: its buttons react
  // Set after the panel has settled and just before the tap, so that the link is the request that
  // fails.
  game->urls().setFailing(true);
  game->run(std::string(kTapLink) + "\nframes 1");
  EXPECT_TRUE(game->active("PageFailed/Notice"));
  EXPECT_TRUE(shown()) << "the panel stays open under the notice";
}

TEST_F(PrivacyPanelTest, TheBodyScrollsWithTheWheelAndTheArrowAndPageKeys) {
  start({});
  waitForRead();
  game->run(std::string(kOpen) + "\nwait 0.5");
  game->run("wheel 270 500 -1");
  const float notch = contentY();
  EXPECT_GT(notch, 0) << "a notch towards the player shows more of the policy";
  game->run("wheel 270 500 1");
  EXPECT_NEAR(contentY(), 0, 0.01) << "and a notch away from the player brings it back";
  game->run("key down");
  const float line = contentY();
  EXPECT_GT(line, 0);
  // The three steps differ in size: an arrow key moves less than a wheel notch, and a page more
  // than 500 units.
  EXPECT_LT(line, notch);
  game->run("key pagedown");
  EXPECT_GT(contentY(), line + 500) << "a page is most of the view";
  // The arrow undoes the one line and the first page up the one page; the second has nothing left
  // to undo and must stop at the top.
  game->run("key up\nkey pageup\nkey pageup");
  EXPECT_NEAR(contentY(), 0, 0.01) << "and it stops at the top";
  // Forty turns of five notches make 200 notches, and the page down after them must find nothing
  // more to scroll.
  for (int i = 0; i < 40; ++i) game->run("wheel 270 500 -5");
  const float end = contentY();
  game->run("key pagedown");
  EXPECT_NEAR(contentY(), end, 1) << "the end of the policy stays at the bottom";
  game->run(kTapClose);
  // Both inputs would move the content back towards the top, away from the end where it now rests,
  // so a reaction could not go unseen.
  game->run("wheel 270 500 5\nkey up");
  EXPECT_NEAR(contentY(), end, 1) << "a hidden panel does not scroll";
}
