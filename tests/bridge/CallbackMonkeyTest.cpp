/*
 * Fires a seeded stream of service messages at the running game and checks that it survives them.
 * Service draws each message and marks those that must have no effect; the test snapshots the game
 * into a State, posts the message, runs a frame and compares a second snapshot when the mark is
 * set. Taps between messages draw from the same generator, so one seed fixes the whole run's
 * inputs. The bridge's flags and the input block are class-wide, so the test resets them before it
 * loads the scene and releases the block again at the end.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bridge/Input.h"
#include "bridge/TarvaneCMS.h"
#include "economy/CoinsManager.h"
#include "platform/host/HostCallbacks.h"
#include "platform/host/RecordingHost.h"
#include "platform/time/DateTime.h"
#include "support/Soak.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// What a malformed message must leave as it was.
struct State {
  std::string statusText, optionID, fieldID;
  bool cmsReady = false, bannerReady = false, inputBlocked = false;
  Coins coins = 0;
  friend bool operator==(const State&, const State&) = default;
};

std::ostream& operator<<(std::ostream& out, const State& s) {
  return out << "status '" << s.statusText << "' option '" << s.optionID << "' field '" << s.fieldID << "' cms "
             << s.cmsReady << " banner " << s.bannerReady << " blocked " << s.inputBlocked << " coins " << s.coins;
}

// A random service talking to the game: the bridge's real messages in their forms, and
// garbage (too few fields, bad times, random bytes, unknown operations and nodes, and the
// operations of the bridge and the game that are not host callbacks).
class Service {
 public:
  explicit Service(unsigned seed) : random_(seed) {}

  struct Message {
    platform::HostCallback callback;
    // False does not mean well formed: it only says that the outcome is not checked against the
    // snapshot.
    bool malformed;  // must change nothing
  };

  Message next() {
    // Six equal draws, two of which give real messages, so about a third of the stream is real.
    // The last case sends random bytes to a real operation; they could form an acceptable argument
    // by chance, so it is not marked malformed.
    switch (pick(6)) {
      case 0:
      case 1:
        return {real(), false};
      case 2:
        return {tooFewFields(), true};
      case 3:
        return {{"TarvaneCMS", "CurrentTime", badTime()}, true};
      case 4:
        return {unknownAddress(), true};
      default:
        return {{"TarvaneCMS", oneOf(kMessageCallbacks), bytes(40)}, false};
    }
  }

  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

 private:
  static constexpr const char* kMessageCallbacks[] = {
      "onCMSReady",     "BannerAlert",     "InterstitialStatus",      "isActionLoadedResult", "VideoADAlert",
      "RewardFinished", "ValueFromServer", "ReturnedValueFromServer", "CurrentTime",
  };

  template <std::size_t N>
  const char* oneOf(const char* const (&words)[N]) {
    return words[pick(static_cast<int>(N))];
  }
  std::string number() { return std::to_string(std::uniform_int_distribution<int>(-5, 200)(random_)); }
  std::string bytes(int maxLength) {
    std::string out(static_cast<std::size_t>(pick(maxLength + 1)), '\0');
    for (char& c : out) c = static_cast<char>(pick(256));
    return out;
  }
  // '#' separates the fields of a message, so replacing it keeps random bytes from adding a field:
  // "a#b" becomes "a_b".
  std::string withoutHash(std::string text) {
    for (char& c : text)
      if (c == '#') c = '_';
    return text;
  }

  platform::HostCallback real() {
    static constexpr const char* kStatus[] = {"Ready", "NotReady"};
    static constexpr const char* kActions[] = {"app_start", "reward", "Home", "Category"};
    static constexpr const char* kVideo[] = {"Ready", "NotReady", "Started", "Ended", "Reward"};
    static constexpr const char* kIds[] = {"10#83", "10#102", "12#100", "3#4"};
    switch (pick(11)) {
      case 0:
        return {"TarvaneCMS", "onCMSReady", pick(2) ? "true" : "false"};
      case 1:
        return {"TarvaneCMS", "BannerAlert", pick(2) ? "Ready" : "Unavailable"};
      case 2:
        return {"TarvaneCMS", "InterstitialStatus", std::string(oneOf(kStatus)) + "#" + number()};
      case 3:
        return {"TarvaneCMS", "isActionLoadedResult", std::string(oneOf(kStatus)) + "#" + oneOf(kActions)};
      case 4:
        return {"TarvaneCMS", "VideoADAlert", oneOf(kVideo)};
      case 5:
        return {"TarvaneCMS", "RewardFinished", pick(4) ? number() : ""};
      case 6:
        return {"TarvaneCMS", "ValueFromServer", "rewards#dailyReward#" + number()};
      case 7:
        // Each id already holds a '#', so the argument has three fields, such as "57#10#83".
        return {"TarvaneCMS", "ReturnedValueFromServer", number() + "#" + oneOf(kIds)};
      case 8:
        return {"TarvaneCMS", "CurrentTime", goodTime()};
      case 9:
        return {"TarvaneCMS", "TurnOffUserInteraction", ""};
      default:
        return {"TarvaneCMS", "TurnOnUserInteraction", ""};
    }
  }

  // The operations are grouped by the number of fields they need. The two-field ones get no '#',
  // hence one field; the three-field ones get at most one '#', hence one or two, such as "ab#cd".
  platform::HostCallback tooFewFields() {
    static constexpr const char* kTwoFields[] = {"InterstitialStatus", "isActionLoadedResult"};
    static constexpr const char* kThreeFields[] = {"ValueFromServer", "ReturnedValueFromServer"};
    if (pick(2)) return {"TarvaneCMS", oneOf(kTwoFields), withoutHash(bytes(12))};
    return {"TarvaneCMS", oneOf(kThreeFields), withoutHash(bytes(6)) + (pick(2) ? '#' + withoutHash(bytes(6)) : "")};
  }

  std::string goodTime() {
    platform::DateTime time{};
    time.year = 2000 + pick(40);
    time.month = 1 + pick(12);
    // Days stop at 28 so that the date exists in every month, February included.
    time.day = 1 + pick(28);
    time.hour = pick(24);
    time.minute = pick(60);
    time.second = pick(60);
    return platform::formatPattern(time, "dd.MM.yyyy HH:mm:ss");
  }
  std::string badTime() {
    // 2019 is not a leap year, so 29.02 does not exist; other entries have a day, month, hour or
    // second out of range, lack the leading zeros, the right separators or the time, or are empty.
    static constexpr const char* kBroken[] = {"32.01.2019 10:00:00", "29.02.2019 10:00:00", "05.13.2019 10:00:00",
                                              "05.03.2019 24:00:00", "05.03.2019 14:07:60", "5.3.2019 14:07:09",
                                              "05-03-2019 14:07:09", "05.03.2019",          ""};
    switch (pick(3)) {
      case 0:
        return oneOf(kBroken);
      case 1:
        return goodTime() + (pick(2) ? " " : "x");
      default:
        // Up to 19 bytes, the length of the full pattern; hitting its 14 digits and 5 separators
        // by chance is too unlikely to matter.
        return bytes(19);
    }
  }

  // An operation the bridge does not have, a node nobody is called, or an operation that is
  // the game's own and no host callback.
  platform::HostCallback unknownAddress() {
    static constexpr std::pair<const char*, const char*> kNotCallbacks[] = {
        {"TarvaneCMS", "SetOptionID"},  {"TarvaneCMS", "StartCMSAction"}, {"TarvaneCMS", "ShowBanner"},
        {"TarvaneCMS", "IsVideoReady"}, {"TarvaneCMS", "Logger"},         {"Managers", "buyItem"},
        {"Managers", "addReward"},      {"Managers", "fbLoginReward"},    {"Managers", "SaveGirl"},
        {"Dresses", "setData"},
    };
    std::string name = "Zq";
    // The loop runs at least once, since i starts at 0 or more, so the name is "Zq" and 1 to 10
    // small letters; no name in the lists here begins that way.
    for (int i = pick(10); i >= 0; --i) name += static_cast<char>('a' + pick(26));
    switch (pick(3)) {
      case 0:
        return {"TarvaneCMS", name, bytes(10)};
      case 1:
        return {name, oneOf(kMessageCallbacks), bytes(10)};
      default: {
        const auto& [node, operation] = kNotCallbacks[pick(static_cast<int>(std::size(kNotCallbacks)))];
        return {node, operation, pick(2) ? number() : "Home"};
      }
    }
  }

  std::mt19937 random_;
};

// The values follow State's declaration order. Neighbours share a type, so swapping two strings or
// two flags would still compile and mislabel the printed state.
State stateOf(TestEngine& game) {
  const auto* cms = game.node("TarvaneCMS").getComponent<TarvaneCMS>();
  return {cms->statusText,
          cms->optionID,
          cms->fieldID,
          TarvaneCMS::cmsReady,
          TarvaneCMS::bannerReady,
          Input::overRideNeeded,
          CoinsManager::instance->curCoins};
}

// The content service answering at random, right or wrong, while a player taps about the
// real game. Nothing ends the run, a malformed message changes nothing, and the game goes on:
// a frame passes after every message. `make soak` delivers far more.
TEST(CallbackMonkey, RandomServiceMessagesNeverStopTheGameAndMalformedOnesChangeNothing) {
  TarvaneCMS::cmsReady = false;
  TarvaneCMS::bannerReady = false;
  Input::TurnOnUserInteraction();
  TestEngine game(540, 960);
  game.loadWithBridge("GameScene");
  game.frames(1);
  // The start interstitial answered at once, so the bridge asks nothing of its own from here.
  game.engine().hostCallbacks().post({"TarvaneCMS", "isActionLoadedResult", "Ready#app_start"});
  game.frames(1);
  const long long count = testing_support::soakCount("MIRELLE_SOAK_CALLBACKS", 300);
  Service service(static_cast<unsigned>(testing_support::soakCount("MIRELLE_SOAK_SEED", 20261224)));
  long long delivered = 0;
  // An EXPECT failure does not leave the function, so the loop checks for one and stops: the
  // message that failed is the last one sent, and the lines after the loop still run.
  for (long long i = 0; i < count && !::testing::Test::HasFailure(); ++i) {
    // Taps come before the snapshot, so what they change within their own 1 to 20 frames is not
    // blamed on the message. Coordinates stay on the 540 x 960 screen.
    if (service.pick(4) == 0)
      game.run("tap " + std::to_string(service.pick(540)) + " " + std::to_string(service.pick(960)) + "\nframes " +
               std::to_string(1 + service.pick(20)) + "\n");
    const Service::Message message = service.next();
    SCOPED_TRACE("callback " + std::to_string(i) + ": " + message.callback.nodeName + " " + message.callback.operation +
                 " '" + message.callback.argument + "'");
    const State before = stateOf(game);
    const std::size_t hostCalls = game.host().calls().size();
    const double time = game.engine().time().time;
    game.engine().hostCallbacks().post(message.callback);
    game.frames(1);
    ASSERT_GT(game.engine().time().time, time) << "the game stopped";
    State after = stateOf(game);
    // A request the game sent by itself in that frame (a tap's navigation) has its own status line.
    if (game.host().calls().size() != hostCalls) after.statusText = before.statusText;
    if (message.malformed) {
      EXPECT_EQ(after, before);
    }
    // Runs after the 1000th message, the 2000th and so on; a run of 300 never gets there and
    // relies on the check after the loop.
    if (i % 1000 == 999) testing_support::expectNoFailedCallLogged();
    ++delivered;
  }
  Input::TurnOnUserInteraction();
  testing_support::expectNoFailedCallLogged();
  testing_support::reportSoakFigure("callbacks delivered", delivered);
}

}  // namespace
