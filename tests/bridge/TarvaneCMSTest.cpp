/*
 * Tests the bridge in both directions against a host that records calls instead of making them.
 * Requests are judged by the recorded call, the status line and the log; answers are posted as
 * host callbacks and take effect in the frame that follows. The start interstitial adds a timed
 * exchange in which a not-ready answer leads to a new question 3 s later and a ready one to a
 * single start. The service flags and the input gate are class-wide, so the fixture resets them
 * before it loads the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bridge/Input.h"
#include "bridge/TarvaneCMS.h"
#include "platform/host/HostCallbacks.h"
#include "platform/host/RecordingHost.h"
#include "platform/log/Log.h"
#include "support/TestEngine.h"

using platform::HostCall;
using testing_support::TestEngine;

namespace {

// The node deliberately has another name than the one callbacks are addressed to; the tests find
// it as "TarvaneCMS" only because the bridge renames it.
constexpr const char* kBridgeScene =
    R"({"nodes": [{"name": "ContentService", "components": [{"type": "TarvaneCMS"}]}]})";

// Matches a whole line, not a part of one, among the lines since the log was last cleared.
bool logged(const std::string& line) {
  auto lines = platform::log().lines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The bridge alone in a scene, on the recording host; the service's flags are class-wide,
// so every test starts with both false.
class Bridge : public ::testing::Test {
 protected:
  void SetUp() override {
    TarvaneCMS::cmsReady = false;
    TarvaneCMS::bannerReady = false;
    Input::TurnOnUserInteraction();
    game.loadText(kBridgeScene);
    game.frames(1);
  }
  void TearDown() override { Input::TurnOnUserInteraction(); }

  // Looks the node up at each call and does not check the result, so it must not be used once a
  // test has destroyed the bridge.
  TarvaneCMS& cms() { return *game.node("TarvaneCMS").getComponent<TarvaneCMS>(); }
  // The host answers; delivered in the next frame as any host callback.
  void callback(const std::string& operation, const std::string& message = "") {
    game.engine().hostCallbacks().post({"TarvaneCMS", operation, message});
    game.frames(1);
  }
  // Counts only questions about "app_start" since the host's record was last cleared; clearing the
  // record sets this back to 0.
  int asks() {
    const auto& calls = game.host().calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), HostCall{"isActionLoaded", {"app_start"}}));
  }

  TestEngine game;
};

TEST_F(Bridge, NamesItsNodeAfterItselfAndIsTheInstance) {
  EXPECT_EQ(TarvaneCMS::Instance(), &cms());
  EXPECT_TRUE(game.node("TarvaneCMS").keepAlive());
}

TEST_F(Bridge, AsksForTheStartInterstitialAfter3sAgain3sAfterNotReadyAndStartsItOnceOnReady) {
  // 2.9 s and then 0.2 s put the 3 s mark between two checks, which catches a question that comes
  // too early as well as one that comes too late.
  game.harness().waitSeconds(2.9);
  EXPECT_EQ(asks(), 0);
  game.harness().waitSeconds(0.2);
  ASSERT_EQ(game.host().calls(), (std::vector<HostCall>{{"isActionLoaded", {"app_start"}}}));
  EXPECT_TRUE(logged("Kliknut je isActionLoaded za ID app_start"));

  callback("isActionLoadedResult", "NotReady#app_start");
  EXPECT_EQ(cms().statusText, "Action sa imenom: app_start nije dostupan");
  game.harness().waitSeconds(2.9);
  EXPECT_EQ(asks(), 1);
  game.harness().waitSeconds(0.2);
  EXPECT_EQ(asks(), 2);

  // Emptied so that the start is the only call left to compare; from here a further question would
  // show as a second call.
  game.host().clear();
  callback("isActionLoadedResult", "Ready#app_start");
  EXPECT_EQ(game.host().calls(), (std::vector<HostCall>{{"startAction", {"app_start"}}}));
  callback("isActionLoadedResult", "Ready#app_start");
  // Ten seconds would hold three more questions if the timer were still running after the start.
  game.harness().waitSeconds(10);
  EXPECT_EQ(game.host().calls().size(), 1u) << "started once, no more questions";
}

// Answers that come twice, or long after the question, never make the bridge ask more
// than once in 3 s.
TEST_F(Bridge, DuplicateAndLateAnswersNeverMakeItAskMoreThanOnceIn3s) {
  game.harness().waitSeconds(3.1);
  ASSERT_EQ(asks(), 1);
  callback("isActionLoadedResult", "NotReady#app_start");
  callback("isActionLoadedResult", "NotReady#app_start");
  game.harness().waitSeconds(3.1);
  EXPECT_EQ(asks(), 2) << "two answers to one question, one new question";

  // Both come just after the second question, so neither may bring the third forward. The waits of
  // 1 s and 2.1 s add up to 3.1 s, and only then does the count go from 2 to 3.
  callback("isActionLoadedResult", "NotReady#app_start");  // a stale copy of the first answer
  cms().StartAppInterstitial();                            // and a direct call, too soon
  game.harness().waitSeconds(1);
  EXPECT_EQ(asks(), 2);
  game.harness().waitSeconds(2.1);
  EXPECT_EQ(asks(), 3);
  game.harness().waitSeconds(5);
  EXPECT_EQ(asks(), 3) << "no answer, no new question";

  game.harness().waitSeconds(10);
  // By now the last question is more than 10 s old. A rule that only compared with that time would
  // ask at once, but the delay runs from the answer, so the count stays 3 for another 2.9 s.
  callback("isActionLoadedResult", "NotReady#app_start");  // late: asked 3 s after the answer
  game.harness().waitSeconds(2.9);
  EXPECT_EQ(asks(), 3);
  game.harness().waitSeconds(0.2);
  EXPECT_EQ(asks(), 4);
}

// The requests as the host sees them: method, arguments in order, integers as decimal text,
// the status line and whether it is logged.
TEST_F(Bridge, EveryRequestCallsItsHostMethodWithItsStatusLine) {
  struct Case {
    // A plain function pointer is enough because the lambdas capture nothing; each case gets the
    // bridge as its argument.
    void (*request)(TarvaneCMS&);
    HostCall call;
    std::string status;
    bool logged;
  };
  // The two ShowBanner overloads differ in what is sent: the text is passed on, while the number 4
  // is dropped and the argument list is empty. Elsewhere numbers become text, so 10 and 83 arrive
  // as "10" and "83", and -2 keeps its sign.
  const Case cases[] = {
      {[](TarvaneCMS& c) { c.ShowBanner("Banner"); }, {"showBanner", {"Banner"}}, "Kliknut je ShowBanner", true},
      {[](TarvaneCMS& c) { c.ShowBanner(4); }, {"showBanner", {}}, "Kliknut je ShowBanner", false},
      {[](TarvaneCMS& c) { c.HideBanner(); }, {"hideBanner", {}}, "Kliknut je HideBanner", true},
      {[](TarvaneCMS& c) { c.StartCMSAction("Home"); },
       {"startAction", {"Home"}},
       "Kliknut je StartCMSAction za Home",
       true},
      {[](TarvaneCMS& c) { c.ShowAd("Category"); },
       {"startAction", {"Category"}},
       "Kliknut je StartCMSAction za Category",
       true},
      {[](TarvaneCMS& c) { c.IsActionLoaded("reward"); },
       {"isActionLoaded", {"reward"}},
       "Kliknut je isActionLoaded za ID reward",
       true},
      {[](TarvaneCMS& c) { c.GetValueFromServer("rewards", "dailyReward"); },
       {"getValue", {"rewards", "dailyReward"}},
       "Kliknut je GetValueFromServer sa optionName-om: : rewards valueName-om: dailyReward",
       true},
      {[](TarvaneCMS& c) { c.GetValueFromServerWithValues(10, 83); },
       {"getValueFromServer", {"10", "83"}},
       "Kliknut je GetValueFromServer sa optionID-jem: 10 , i fieldID-jem: 83",
       false},
      {[](TarvaneCMS& c) { c.GetCurrentTimeFromServer(); },
       {"getCurrentTimeFromServer", {}},
       "Kliknuto je GetCurrentTimeFromServer",
       true},
      {[](TarvaneCMS& c) { c.IsVideoReady(3); }, {"isVideoReady", {"3"}}, "Kliknut je isVideoReady za ID 3", false},
      {[](TarvaneCMS& c) { c.IsInterstitialReady(-2); },
       {"IsInterstitialReady", {"-2"}},
       "Kliknut je IsInterstitialReady za ID -2",
       false},
      {[](TarvaneCMS& c) { c.ShowTarvaneCMSInterstial(12); },
       {"ShowTarvaneCMSInterstitial", {"12"}},
       "Kliknut je ShowInterstial/VideoAd sa ID-jem: 12",
       false},
  };
  for (const auto& c : cases) {
    // The record and the log are both emptied for each case, so a call or line from the case
    // before cannot satisfy this one.
    game.host().clear();
    platform::log().clearLines();
    c.request(cms());
    EXPECT_EQ(game.host().calls(), std::vector<HostCall>{c.call}) << c.status;
    EXPECT_EQ(cms().statusText, c.status);
    // Compares with the expected flag instead of demanding the line, so a status that is logged
    // when it should stay silent fails too.
    EXPECT_EQ(logged(c.status), c.logged) << c.status;
  }
}

TEST_F(Bridge, AStatusLineKeepsBracesInAnArgumentAsTheyAre) {
  // If the arguments were filled in one after the other, the "{1}" put in first would itself be
  // taken for a placeholder and become "x".
  cms().GetValueFromServer("{1}", "x");
  EXPECT_EQ(cms().statusText, "Kliknut je GetValueFromServer sa optionName-om: : {1} valueName-om: x");
}

TEST_F(Bridge, TheStoredIdsAreSentOnlyOnceBothAreSet) {
  // Three attempts with no id, with the option alone and with both; only the last may reach the
  // host, and an incomplete pair is not sent later either.
  cms().GetValueFromServer();
  cms().SetOptionID(10);
  cms().GetValueFromServer();
  EXPECT_TRUE(game.host().calls().empty());
  cms().SetFieldID(102);
  cms().GetValueFromServer();
  EXPECT_EQ(game.host().calls(), (std::vector<HostCall>{{"getValueFromServer", {"10", "102"}}}));
}

TEST_F(Bridge, WithoutAReachableHostEveryRequestLogsTheErrorAndTheGameGoesOn) {
  game.host().setUnreachable(true);
  cms().StartCMSAction("Home");
  // The status line names the request even though the call failed, so it is no proof that the host
  // was reached.
  EXPECT_EQ(cms().statusText, "Kliknut je StartCMSAction za Home");
  EXPECT_TRUE(logged("Error Contacting Android!"));
  // Drops the first error, so the count at the end covers only the video request and the start
  // question: 1 + 1 = 2.
  platform::log().clearLines();
  cms().IsVideoReady(1);
  EXPECT_TRUE(logged("Error Contacting Android!"));
  // Passes the 3 s mark once. No answer can come back from a host that was not reached, so no
  // second question follows.
  game.harness().waitSeconds(4);  // the start interstitial fails the same way, once
  auto lines = platform::log().lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Error Contacting Android!"), 2);
}

// One callback message each; what the bridge then says, sends and sets.
TEST_F(Bridge, CallbacksSetTheirStatusLinesAndState) {
  struct Case {
    std::string operation, message, status;
    std::vector<HostCall> calls = {};
    // Whether the expected status is found in the log after the message; the default fits most
    // cases, and the ReturnedValueFromServer cases turn it off.
    bool logsStatus = true;
  };
  // The order matters, since the bridge is not reset between cases. "NotReady#reward" has no
  // status of its own and repeats the line left by "Home", and the unknown pair 10 and 84 leaves
  // the line of 12 and 100. The time is read day first and written month first, so 05.03.2019
  // becomes 03/05/2019.
  const Case cases[] = {
      {"onCMSReady", "true", "CMS je inicijalizovan :)"},
      {"onCMSReady", "false", "Doslo je do greske, CMS jos uvek nije inicijalizovan!"},
      {"BannerAlert", "Unavailable", "Banner unavailable!"},
      {"BannerAlert", "Ready", "Banner ready!", {{"showBanner", {"banner"}}}},
      {"InterstitialStatus", "Ready#4", "Interstitial sa ID-jem: 4 je dostupan"},
      {"InterstitialStatus", "NotReady#4", "Interstitial sa ID-jem: 4 nije dostupan"},
      {"isActionLoadedResult", "Ready#Home", "Action sa imenom: Home je dostupan"},
      {"isActionLoadedResult", "NotReady#Home", "Action sa imenom: Home nije dostupan"},
      {"isActionLoadedResult", "NotReady#reward", "Action sa imenom: Home nije dostupan"},
      {"isActionLoadedResult", "Ready#reward", "Kliknut je StartCMSAction za reward", {{"startAction", {"reward"}}}},
      {"VideoADAlert", "Ready", "VIDEO IS READY"},
      {"VideoADAlert", "NotReady", "Video nije dostupan"},
      {"VideoADAlert", "Started", "VIDEO AD STARTED"},
      {"VideoADAlert", "Ended", "VIDEO AD ENDED"},
      {"VideoADAlert", "Reward", "Dobio si nagradu od XXX coin-a"},
      {"RewardFinished", "", "Reward finnished "},
      {"RewardFinished", "50", "Reward finnished Nagrade : 50"},
      {"ValueFromServer", "rewards#dailyReward#30",
       "Procitana vrednost za option:rewards i field:dailyReward sa servera je: 30"},
      {"ReturnedValueFromServer",
       "7#10#83",
       "Procitana vrednost 1 sa servera je: 7 , za optionID: 10 , za fieldID: 83",
       {},
       false},
      {"ReturnedValueFromServer",
       "3#10#102",
       "Procitana vrednost 2 sa servera je: 3 , za optionID: 10 , za fieldID: 102",
       {},
       false},
      {"ReturnedValueFromServer", "25#12#100", "25 , optionID: 12 , fieldID: 100", {}, false},
      {"ReturnedValueFromServer", "7#10#84", "25 , optionID: 12 , fieldID: 100", {}, false},
      {"CurrentTime", "05.03.2019 14:07:09", "Trenutno vreme na serveru je: 03/05/2019 14:07:09"},
  };
  for (const auto& c : cases) {
    game.host().clear();
    platform::log().clearLines();
    // Also passes the frame in which the message is delivered, so the checks below can follow
    // directly.
    callback(c.operation, c.message);
    EXPECT_EQ(cms().statusText, c.status) << c.operation << " " << c.message;
    EXPECT_EQ(game.host().calls(), c.calls) << c.operation << " " << c.message;
    EXPECT_EQ(logged(c.status), c.logsStatus) << c.operation << " " << c.message;
  }
}

TEST_F(Bridge, TheServiceFlagsChangeOnlyOnTheirWords) {
  callback("onCMSReady", "true");
  callback("BannerAlert", "Ready");
  EXPECT_TRUE(TarvaneCMS::cmsReady);
  EXPECT_TRUE(TarvaneCMS::bannerReady);
  // "Banner ready!" was logged by the setup above; with the log emptied, finding it again proves
  // that the unknown word repeated it.
  platform::log().clearLines();
  callback("onCMSReady", "maybe");
  // Sets a new status line, so it has to come after the unknown word, which is expected to repeat
  // the one before.
  callback("BannerAlert", "Unavailable");
  EXPECT_TRUE(TarvaneCMS::cmsReady) << "an unknown word changes nothing";
  EXPECT_TRUE(TarvaneCMS::bannerReady) << "an unavailable banner leaves the flag";
  EXPECT_TRUE(logged("Banner ready!")) << "the unknown word repeats the last status line";
  callback("onCMSReady", "false");
  EXPECT_FALSE(TarvaneCMS::cmsReady);
}

// Messages a broken or hostile service might send: none ends the frame, none changes the
// bridge, the flags, the host calls or the input gate.
TEST_F(Bridge, MalformedCallbacksAreLoggedAndChangeNothing) {
  // Gives the bridge a known status that none of the messages below would produce, without
  // touching the flags or calling the host.
  callback("VideoADAlert", "Ready");
  // Besides missing fields there are near misses: wrong case, a space after the word or the time,
  // and digits from another script. The number for SetOptionID has 20 digits and is larger than a
  // 64-bit integer can hold, so it must be refused and not cut down to some other id.
  const std::pair<const char*, const char*> messages[] = {
      {"isActionLoadedResult", "Ready"},
      {"isActionLoadedResult", ""},
      {"isActionLoadedResult", "Ready #app_start"},
      {"isActionLoadedResult", "READY#app_start"},
      {"InterstitialStatus", "Ready"},
      {"ValueFromServer", "rewards#dailyReward"},
      {"ReturnedValueFromServer", "7#10"},
      {"ReturnedValueFromServer", ""},
      {"CurrentTime", ""},
      {"CurrentTime", "5.3.2019 14:07:09"},
      {"CurrentTime", "32.01.2019 10:00:00"},
      {"CurrentTime", "29.02.2019 10:00:00"},
      {"CurrentTime", "05.03.2019 14:07:09 "},
      {"CurrentTime", "05-03-2019 14:07:09"},
      {"CurrentTime", "٠٥.٠٣.٢٠١٩ ١٤:٠٧:٠٩"},
      {"onCMSReady", "TRUE"},
      {"BannerAlert", "ready"},
      {"VideoADAlert", "\xff\xfe"},
      {"NoSuchCallback", "Ready"},
      {"ShowVideoAd", "many"},
      {"SetOptionID", "99999999999999999999"},
  };
  for (const auto& [operation, message] : messages) {
    platform::log().clearLines();
    callback(operation, message);
    EXPECT_EQ(cms().statusText, "VIDEO IS READY") << operation << " " << message;
    EXPECT_FALSE(TarvaneCMS::cmsReady || TarvaneCMS::bannerReady) << operation << " " << message;
    // The option id starts empty in each test, so text here would mean that the oversized number
    // was stored in some form.
    EXPECT_TRUE(cms().optionID.empty()) << operation << " " << message;
    EXPECT_FALSE(Input::overRideNeeded) << operation << " " << message;
    // Only that something was logged is checked, not which line, since the messages fail in
    // different ways.
    EXPECT_FALSE(platform::log().lines().empty()) << operation << " " << message << ": nothing logged";
  }
  // The record is not cleared inside the loop, so one check at the end covers all the messages.
  EXPECT_TRUE(game.host().calls().empty());
}

TEST_F(Bridge, ARequestWithNoBridgeInTheScenesLogsAndSendsNothing) {
  // The bridge's node is kept alive across scene loads, so loading another scene would not remove
  // it. It is destroyed by hand, and a frame passes before the next scene comes in.
  game.node("TarvaneCMS").destroy();
  game.frames(1);
  game.loadText(R"({"nodes": [{"name": "Ads", "components": [{"type": "AdsManager"}]}]})");
  game.frames(1);
  EXPECT_EQ(TarvaneCMS::Instance(), nullptr);
  // The line names the request and its argument, so a lost request can be traced although nothing
  // reached the host.
  EXPECT_TRUE(logged("No TarvaneCMS in the loaded scenes: ShowBanner Banner not sent"));
  EXPECT_TRUE(game.host().calls().empty());
}

}  // namespace
