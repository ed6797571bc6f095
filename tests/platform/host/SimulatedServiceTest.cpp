/*
 * Loads JSON descriptions into a SimulatedService and checks what a method call gets back: the
 * callback, the text of what would be shown and the exit flag. The shipped file is tested first,
 * then small files written to a temporary folder, both valid and broken. A service remembers how
 * often it was asked, so each test loads its own and the order of calls within a test matters. The
 * time is passed in with each call, which keeps the answers repeatable.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../io/TempFolder.h"
#include "platform/Error.h"
#include "platform/host/SimulatedService.h"

namespace platform {
namespace {

const std::filesystem::path kShipped = std::filesystem::path(MIRELLE_ASSETS_DIR) / "host/content_service.json";
// Day and month differ and are below ten, so the expected "05.03.2019 14:07:09" proves both the
// day-first order and the zero padding.
const DateTime kNow{2019, 3, 5, 14, 7, 9};

// Keeps only the callback of an answer; nullopt means the call sends nothing back to the game.
std::optional<HostCallback> answer(SimulatedService& service, const std::string& method,
                                   const std::vector<std::string>& args) {
  return service.answer(method, args, kNow).callback;
}

TEST(SimulatedServiceTest, TheShippedServiceAnswersLikeAPhonesService) {
  SimulatedService service = SimulatedService::load(kShipped);
  EXPECT_EQ(service.atStart(),
            (std::vector<HostCallback>{{"TarvaneCMS", "onCMSReady", "true"}, {"TarvaneCMS", "BannerAlert", "Ready"}}));
  // The rows run in order against one service. "app_start" is NotReady at the first call and Ready
  // at the second; the third call shows that the last answer repeats.
  const std::pair<std::pair<std::string, std::vector<std::string>>, std::optional<HostCallback>> cases[] = {
      {{"isActionLoaded", {"app_start"}}, HostCallback{"TarvaneCMS", "isActionLoadedResult", "NotReady#app_start"}},
      {{"isActionLoaded", {"app_start"}}, HostCallback{"TarvaneCMS", "isActionLoadedResult", "Ready#app_start"}},
      {{"isActionLoaded", {"app_start"}}, HostCallback{"TarvaneCMS", "isActionLoadedResult", "Ready#app_start"}},
      {{"isActionLoaded", {"reward"}}, HostCallback{"TarvaneCMS", "isActionLoadedResult", "Ready#reward"}},
      {{"getCurrentTimeFromServer", {}}, HostCallback{"TarvaneCMS", "CurrentTime", "05.03.2019 14:07:09"}},
      {{"getValueFromServer", {"10", "83"}}, HostCallback{"TarvaneCMS", "ReturnedValueFromServer", "7#10#83"}},
      {{"getValueFromServer", {"10", "84"}}, std::nullopt},
      {{"getValue", {"rewards", "dailyReward"}},
       HostCallback{"TarvaneCMS", "ValueFromServer", "rewards#dailyReward#30"}},
      {{"startAction", {"Home"}}, std::nullopt},
      // A desktop share is answered to the node that tells the player where the copy went.
      {{"ShareToTwitter", {"/data/temp.png", "Mirelle 2D", "/home/p/Pictures/Mirelle 2D Twitter.png"}},
       HostCallback{"Managers", "PictureShared", "/home/p/Pictures/Mirelle 2D Twitter.png"}},
  };
  for (const auto& [call, expected] : cases)
    EXPECT_EQ(answer(service, call.first, call.second), expected) << call.first;
}

TEST(SimulatedServiceTest, ItSaysWhatItWouldShowAndWhenTheAppIsToFinish) {
  SimulatedService service = SimulatedService::load(kShipped);
  // Asked directly, because the helper above drops the shows and exitApp fields.
  auto banner = service.answer("showBanner", {"Banner"}, kNow);
  EXPECT_EQ(banner.shows, "the banner \"Banner\"");
  EXPECT_FALSE(banner.exitApp);
  EXPECT_FALSE(service.answer("startAction", {"Home"}, kNow).exitApp);
  // The argument decides, not the method: "Home" just above leaves the app running.
  EXPECT_TRUE(service.answer("startAction", {"AppExit"}, kNow).exitApp);
}

// A tester's file: the answers are whatever it says, and an argument never expands.
TEST(SimulatedServiceTest, AnswersAreTheFilesOwnWordsAndArgumentsStayAsTheyAre) {
  testing_support::TempFolder temp;
  // The unnamed stream closes at the end of this statement, so the file is complete before load
  // reads it.
  std::ofstream(temp / "s.json") << R"({"node": "N", "methods": {
      "isActionLoaded": {"callback": "R", "message": "{answer}#{0}", "answers": {"*": ["garbage", "NotReady"]}},
      "IsInterstitialReady": {"callback": "I", "message": "{answer}", "answers": {"*": ["first", "then"]}}}})";
  SimulatedService service = SimulatedService::load(temp / "s.json");
  // The argument put in for {0} is not searched for placeholders again; otherwise this would read
  // "garbage#garbage".
  EXPECT_EQ(answer(service, "isActionLoaded", {"{answer}"}), (HostCallback{"N", "R", "garbage#{answer}"}));
  EXPECT_EQ(answer(service, "isActionLoaded", {"x"}), (HostCallback{"N", "R", "garbage#x"}))
      << "answers are counted per arguments";
  EXPECT_EQ(answer(service, "isActionLoaded", {"x"}), (HostCallback{"N", "R", "NotReady#x"}));
  EXPECT_EQ(answer(service, "IsInterstitialReady", {"x"}), (HostCallback{"N", "I", "first"})) << "and per method";
}

TEST(SimulatedServiceTest, ABadFileNamesTheFileAndTheField) {
  testing_support::TempFolder temp;
  // Each pair is a file's text and the start of the complaint expected for it, with the path to
  // the field written like atStart[0].callback.
  const std::pair<const char*, const char*> cases[] = {
      {"{", "is not valid JSON"},
      {R"({"methods": {}})", "node: is missing"},
      {R"({"node": 3})", "node: must be a text"},
      {R"({"node": "N", "atStart": [{"message": "x"}]})", "atStart[0].callback: is missing"},
      {R"({"node": "N", "methods": {"m": {"callbak": "C"}}})", "methods.m.callbak: unknown field"},
      {R"({"node": "N", "methods": {"m": {"answers": {"a": []}}}})", "methods.m.answers.a: must be a text or"},
  };
  for (const auto& [text, problem] : cases) {
    // Opening the stream empties the file, so each case replaces the one before.
    std::ofstream(temp / "bad.json") << text;
    try {
      SimulatedService::load(temp / "bad.json");
      ADD_FAILURE() << text << " was accepted";
    } catch (const PlatformError& e) {
      // The message must hold the file's path, a colon and the problem in one piece.
      EXPECT_NE(std::string(e.what()).find((temp / "bad.json").string() + ": " + problem), std::string::npos)
          << e.what();
    }
  }
  EXPECT_THROW(SimulatedService::load(temp / "none.json"), PlatformError);
}

}  // namespace
}  // namespace platform
