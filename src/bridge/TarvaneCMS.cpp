/*
 * Turns the game's requests into host method calls, and the host's answers into status text, flags
 * and follow-up requests. Each request method funnels into send(), which finds its row in
 * kRequests, builds statusText and calls the host; nothing is returned, so a result arrives later
 * through a callback registered by name. Callbacks with several fields split their message at '#'
 * before reading it. One loop runs on its own: start() schedules a question about "app_start",
 * isActionLoadedResult() reads the answer, and it either starts the action or schedules the next
 * question.
 */
#include "bridge/TarvaneCMS.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "bridge/Input.h"
#include "platform/Engine.h"
#include "platform/host/Host.h"
#include "platform/log/Excerpt.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/time/DateTime.h"

// Each value needs a row in kRequests, because rowOf() dereferences its search result without
// comparing it to the end.
enum class TarvaneCMS::Request {
  ShowBanner,
  ShowBannerById,
  HideBanner,
  StartCMSAction,
  IsActionLoaded,
  GetValue,
  GetValueFromServer,
  GetCurrentTimeFromServer,
  IsVideoReady,
  IsInterstitialReady,
  ShowInterstitial,
};

namespace {

// Serves both as the delay before the first question and as the smallest gap between two
// questions.
constexpr double kAppStartSeconds = 3;
// A question asked at 10 s may come due in a frame whose time sums to 12.9999999; without the
// slack that frame would count as too early and wait another 3 s.
constexpr double kTimeSlack = 1e-6;  // frame times are sums of doubles
constexpr const char* kAppStart = "app_start";
constexpr const char* kServerTimePattern = "dd.MM.yyyy HH:mm:ss";

// What each request says and sends. In a status line, {0} and {1} stand for the request's
// first and second argument; the host method gets the arguments in that order.
struct RequestRow {
  TarvaneCMS::Request request;
  std::string_view status;
  // False only keeps the line out of the debug log; send() still puts it in statusText.
  bool logged;
  std::string_view method;
};

using R = TarvaneCMS::Request;
// The method names go to the host exactly as written here, including their differing capitals, so
// a changed letter calls another method.
constexpr RequestRow kRequests[] = {
    {R::ShowBanner, "Kliknut je ShowBanner", true, "showBanner"},
    {R::ShowBannerById, "Kliknut je ShowBanner", false, "showBanner"},
    {R::HideBanner, "Kliknut je HideBanner", true, "hideBanner"},
    {R::StartCMSAction, "Kliknut je StartCMSAction za {0}", true, "startAction"},
    {R::IsActionLoaded, "Kliknut je isActionLoaded za ID {0}", true, "isActionLoaded"},
    {R::GetValue, "Kliknut je GetValueFromServer sa optionName-om: : {0} valueName-om: {1}", true, "getValue"},
    {R::GetValueFromServer, "Kliknut je GetValueFromServer sa optionID-jem: {0} , i fieldID-jem: {1}", false,
     "getValueFromServer"},
    {R::GetCurrentTimeFromServer, "Kliknuto je GetCurrentTimeFromServer", true, "getCurrentTimeFromServer"},
    {R::IsVideoReady, "Kliknut je isVideoReady za ID {0}", false, "isVideoReady"},
    {R::IsInterstitialReady, "Kliknut je IsInterstitialReady za ID {0}", false, "IsInterstitialReady"},
    {R::ShowInterstitial, "Kliknut je ShowInterstial/VideoAd sa ID-jem: {0}", false, "ShowTarvaneCMSInterstitial"},
};

const RequestRow& rowOf(TarvaneCMS::Request request) {
  return *std::find_if(std::begin(kRequests), std::end(kRequests),
                       [request](const RequestRow& row) { return row.request == request; });
}

// Fills the {0} and {1} of a status template in one pass, so an argument that itself
// contains "{1}" stays as it is.
std::string statusLine(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A placeholder is any single character between braces. For "ID {0}" with the argument "7" the
    // text becomes "ID 7"; the index then skips to the closing brace and the loop steps past it.
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
      // A character below '0' wraps to a huge unsigned index, so the one size check covers both
      // ends. A placeholder without an argument vanishes from the line.
      std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '0');
      if (index < args.size()) out += args[index];
      i += 2;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

// Yields at least one part: "Ready#5" gives "Ready" and "5", "a##b" keeps the empty middle part,
// and an empty message gives one empty part.
std::vector<std::string> splitAtHash(const std::string& message) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = message.find('#', from)) != std::string::npos; from = at + 1)
    parts.push_back(message.substr(from, at - from));
  parts.push_back(message.substr(from));
  return parts;
}

// An empty result means the status word is neither "Ready" nor "NotReady"; callers then leave
// statusText as it was.
std::string availability(const std::string& status, const std::string& prefix) {
  if (status == "Ready") return prefix + " je dostupan";
  if (status == "NotReady") return prefix + " nije dostupan";
  return {};
}

// Every callback the host may address to the bridge's node, by the name the host uses.
struct MessageCallback {
  const char* name;
  void (TarvaneCMS::*handler)(const std::string&);
};
struct PlainCallback {
  const char* name;
  void (TarvaneCMS::*handler)();
};
constexpr MessageCallback kMessageCallbacks[] = {
    {"onCMSReady", &TarvaneCMS::onCMSReady},
    {"BannerAlert", &TarvaneCMS::BannerAlert},
    {"InterstitialStatus", &TarvaneCMS::InterstitialStatus},
    {"isActionLoadedResult", &TarvaneCMS::isActionLoadedResult},
    {"VideoADAlert", &TarvaneCMS::VideoADAlert},
    {"RewardFinished", &TarvaneCMS::RewardFinished},
    {"ValueFromServer", &TarvaneCMS::ValueFromServer},
    {"ReturnedValueFromServer", &TarvaneCMS::ReturnedValueFromServer},
    {"CurrentTime", &TarvaneCMS::CurrentTime},
};
constexpr PlainCallback kPlainCallbacks[] = {
    {"TurnOffUserInteraction", &TarvaneCMS::TurnOffUserInteraction},
    {"TurnOnUserInteraction", &TarvaneCMS::TurnOnUserInteraction},
};

const platform::Registration<TarvaneCMS> kTarvaneCMS("TarvaneCMS", [](auto& c) {
  c.field("transferObjectsBetweenScenes", &TarvaneCMS::transferObjectsBetweenScenes);
  // ShowBanner is overloaded, so the cast is needed to pick the version that takes the action
  // name.
  c.op("ShowBanner", static_cast<void (TarvaneCMS::*)(const std::string&)>(&TarvaneCMS::ShowBanner));
  c.op("HideBanner", &TarvaneCMS::HideBanner);
  c.op("StartCMSAction", &TarvaneCMS::StartCMSAction);
  c.op("IsActionLoaded", &TarvaneCMS::IsActionLoaded);
  // The cast picks the overload without arguments, which sends the stored optionID and fieldID.
  c.op("GetValueFromServer", static_cast<void (TarvaneCMS::*)()>(&TarvaneCMS::GetValueFromServer));
  c.op("GetCurrentTimeFromServer", &TarvaneCMS::GetCurrentTimeFromServer);
  c.op("IsVideoReady", &TarvaneCMS::IsVideoReady);
  c.op("IsInterstitialReady", &TarvaneCMS::IsInterstitialReady);
  c.op("ShowTarvaneCMSInterstial", &TarvaneCMS::ShowTarvaneCMSInterstial);
  c.op("ShowAd", &TarvaneCMS::ShowAd);
  // The same name is passed to invoke() and cancelInvoke() below, so a rename must cover all three
  // places.
  c.op("StartAppInterstitial", &TarvaneCMS::StartAppInterstitial);
  c.op("SetOptionID", &TarvaneCMS::SetOptionID);
  c.op("SetFieldID", &TarvaneCMS::SetFieldID);
  c.op("ShowVideoAd", &TarvaneCMS::ShowVideoAd);
  c.op("Logger", &TarvaneCMS::Logger);
  for (const auto& callback : kMessageCallbacks) c.hostCallback(callback.name, callback.handler);
  for (const auto& callback : kPlainCallbacks) c.hostCallback(callback.name, callback.handler);
});

double now() { return platform::frameTime().time; }

}  // namespace

TarvaneCMS* TarvaneCMS::instance = nullptr;
// Static like bannerReady, so the value outlives a destroyed bridge and is shared by all
// instances.
bool TarvaneCMS::cmsReady = false;
bool TarvaneCMS::bannerReady = false;

TarvaneCMS* TarvaneCMS::Instance() {
  // A failed search leaves the cache null, so the next call searches again and finds a bridge that
  // was loaded in the meantime.
  if (!instance) instance = platform::engine().tree().findFirst<TarvaneCMS>();
  return instance;
}

TarvaneCMS* TarvaneCMS::InstanceFor(std::string_view request) {
  TarvaneCMS* bridge = Instance();
  if (!bridge) platform::debugLog("No TarvaneCMS in the loaded scenes: " + std::string(request) + " not sent");
  return bridge;
}

void TarvaneCMS::send(Request request, const std::vector<std::string>& args) {
  const RequestRow& row = rowOf(request);
  // Set before the host call, so after a failure statusText still names the request; the error
  // goes only to the log.
  statusText = statusLine(row.status, args);
  if (row.logged) platform::debugLog(statusText);
  try {
    platform::engine().host().call(std::string(row.method), args);
  } catch (const std::exception&) {
    platform::debugLog("Error Contacting Android!");
  }
}

void TarvaneCMS::ShowBanner(const std::string& actionName) { send(Request::ShowBanner, {actionName}); }
// The ID is dropped: the host gets "showBanner" with no arguments.
void TarvaneCMS::ShowBanner(int) { send(Request::ShowBannerById, {}); }
void TarvaneCMS::HideBanner() { send(Request::HideBanner, {}); }
void TarvaneCMS::StartCMSAction(const std::string& actionName) { send(Request::StartCMSAction, {actionName}); }
void TarvaneCMS::IsActionLoaded(const std::string& actionName) { send(Request::IsActionLoaded, {actionName}); }

void TarvaneCMS::GetValueFromServer(const std::string& optionName, const std::string& valueName) {
  send(Request::GetValue, {optionName, valueName});
}

void TarvaneCMS::GetValueFromServerWithValues(int option_ID, int field_ID) {
  send(Request::GetValueFromServer, {std::to_string(option_ID), std::to_string(field_ID)});
}

void TarvaneCMS::GetValueFromServer() {
  // The setters store std::to_string results, which are never empty, so an ID of 0 counts as set.
  if (optionID.empty() || fieldID.empty()) {
    platform::debugLog("GetValueFromServer needs SetOptionID and SetFieldID first: not sent");
    return;
  }
  send(Request::GetValueFromServer, {optionID, fieldID});
}

void TarvaneCMS::GetCurrentTimeFromServer() { send(Request::GetCurrentTimeFromServer, {}); }
void TarvaneCMS::IsVideoReady(int ID) { send(Request::IsVideoReady, {std::to_string(ID)}); }
void TarvaneCMS::IsInterstitialReady(int ID) { send(Request::IsInterstitialReady, {std::to_string(ID)}); }
void TarvaneCMS::ShowTarvaneCMSInterstial(int ID) { send(Request::ShowInterstitial, {std::to_string(ID)}); }

void TarvaneCMS::ShowAd(const std::string& akcija) {
  // Sends through the cached bridge, which need not be the object this was called on.
  if (auto* bridge = InstanceFor("ShowAd " + akcija)) bridge->StartCMSAction(akcija);
}

// Never more than one question a 3 s: a direct call too soon after the last one only makes
// sure that the next question is on its way.
void TarvaneCMS::StartAppInterstitial() {
  // The initial appStartAskedAt_ lies so far in the past that the first call passes. appStartDone_
  // is not consulted here, so a direct call still asks after the action was started.
  if (now() + kTimeSlack < appStartAskedAt_ + kAppStartSeconds) {
    scheduleAppStartQuestion();
    return;
  }
  // Clearing the flag and cancelling the pending call lets a direct call replace the queued one,
  // and lets the answer queue a new question.
  appStartQueued_ = false;
  cancelInvoke("StartAppInterstitial");
  // Recorded before asking, so an answer that arrived during the call would already see the new
  // time.
  appStartAskedAt_ = now();
  IsActionLoaded(kAppStart);
}

void TarvaneCMS::scheduleAppStartQuestion() {
  // At most one question is pending, however many answers or early calls ask for one.
  if (appStartDone_ || appStartQueued_) return;
  appStartQueued_ = true;
  // The time left since the last question cannot exceed 3 s while frame time moves forward, so the
  // delay comes out as 3 s from now. Asked at 10 and called again at 11, 2 s are left, but the
  // question fires at about 14.
  invoke("StartAppInterstitial", std::max(kAppStartSeconds, appStartAskedAt_ + kAppStartSeconds - now()));
}

void TarvaneCMS::SetOptionID(int option_ID) { optionID = std::to_string(option_ID); }
void TarvaneCMS::SetFieldID(int field_ID) { fieldID = std::to_string(field_ID); }
void TarvaneCMS::ShowVideoAd(int) {}
void TarvaneCMS::Logger(const std::string& text) { platform::debugLog(text); }

void TarvaneCMS::logStatus() const { platform::debugLog(statusText); }

std::optional<std::vector<std::string>> TarvaneCMS::fields(std::string_view callback, const std::string& message,
                                                           std::size_t count) const {
  auto parts = splitAtHash(message);
  // The count is a minimum. Extra parts stay in the result unread, so a last field that itself
  // contains '#' is cut at that sign.
  if (parts.size() >= count) return parts;
  platform::debugLog(std::string(callback) + ": malformed message '" + platform::excerpt(message) + "' (wants " +
                     std::to_string(count) + " fields separated by '#'), ignored");
  return std::nullopt;
}

void TarvaneCMS::onCMSReady(const std::string& msg) {
  // Other words change neither the flag nor the text, and the previous status line is logged
  // again.
  if (msg == "true") {
    cmsReady = true;
    statusText = "CMS je inicijalizovan :)";
  } else if (msg == "false") {
    statusText = "Doslo je do greske, CMS jos uvek nije inicijalizovan!";
    cmsReady = false;
  }
  logStatus();
}

void TarvaneCMS::BannerAlert(const std::string& message) {
  if (message == "Ready") {
    ShowBanner("banner");
    // Must follow ShowBanner(), which writes its own line to statusText through send().
    statusText = "Banner ready!";
    bannerReady = true;
  } else if (message == "Unavailable") {
    statusText = "Banner unavailable!";
  }
  logStatus();
}

void TarvaneCMS::InterstitialStatus(const std::string& fullMessage) {
  auto parts = fields("InterstitialStatus", fullMessage, 2);
  if (!parts) return;
  // "Ready#5" gives "Interstitial sa ID-jem: 5 je dostupan".
  if (auto line = availability((*parts)[0], "Interstitial sa ID-jem: " + (*parts)[1]); !line.empty()) statusText = line;
  logStatus();
}

void TarvaneCMS::isActionLoadedResult(const std::string& fullMessage) {
  auto parts = fields("isActionLoadedResult", fullMessage, 2);
  if (!parts) return;
  const std::string& status = (*parts)[0];
  const std::string& action = (*parts)[1];
  const bool ready = status == "Ready";
  // A reward action is started on every "Ready" answer, with no once-only flag, and a "NotReady"
  // answer does not lead to another question.
  if (action == "reward") {
    if (ready) StartCMSAction("reward");
  } else if (auto line = availability(status, "Action sa imenom: " + action); !line.empty()) {
    // Only "Ready" and "NotReady" get this far, so only these two words drive the app_start loop.
    statusText = line;
    if (action == kAppStart && ready && !appStartDone_) {
      // Started once; later answers to an earlier question start nothing more.
      appStartDone_ = true;
      // Overwrites the availability line through send(), so the final logStatus() writes the start
      // request's text.
      StartCMSAction(kAppStart);
    } else if (action == kAppStart && !ready) {
      // Keeps the loop going: a "NotReady" that arrives at 3.5 s leads to the next question at
      // about 6.5 s.
      scheduleAppStartQuestion();
    }
  }
  logStatus();
}

void TarvaneCMS::VideoADAlert(const std::string& message) {
  static const std::pair<std::string_view, std::string_view> kLines[] = {
      {"Ready", "VIDEO IS READY"}, {"NotReady", "Video nije dostupan"},          {"Started", "VIDEO AD STARTED"},
      {"Ended", "VIDEO AD ENDED"}, {"Reward", "Dobio si nagradu od XXX coin-a"},
  };
  // The word must match exactly, including case; any other word leaves the old text, which is then
  // logged again.
  for (const auto& [word, line] : kLines)
    if (message == word) statusText = line;
  logStatus();
}

void TarvaneCMS::RewardFinished(const std::string& amount) {
  // An amount of "50" gives "Reward finnished Nagrade : 50"; an empty one leaves out the second
  // half.
  statusText = "Reward finnished " + (amount.empty() ? std::string() : "Nagrade : " + amount);
  logStatus();
}

void TarvaneCMS::ValueFromServer(const std::string& msg) {
  auto parts = fields("ValueFromServer", msg, 3);
  if (!parts) return;
  const auto& f = *parts;
  // Here the value comes last: "12#100#5" reads as option 12, field 100, value 5.
  statusText = "Procitana vrednost za option:" + f[0] + " i field:" + f[1] + " sa servera je: " + f[2];
  logStatus();
}

void TarvaneCMS::ReturnedValueFromServer(const std::string& msg) {
  auto parts = fields("ReturnedValueFromServer", msg, 3);
  if (!parts) return;
  // The value comes first here, unlike in ValueFromServer: "7#10#83" is value 7 for option 10,
  // field 83, and sets the "vrednost 1" line.
  const std::string& value = (*parts)[0];
  const std::string& option = (*parts)[1];
  const std::string& field = (*parts)[2];
  const std::string ids = " , za optionID: " + option + " , za fieldID: " + field;
  // IDs are compared as text, so "083" would not match. A pair not listed here leaves statusText
  // unchanged.
  if (option == "10" && field == "83") {
    statusText = "Procitana vrednost 1 sa servera je: " + value + ids;
  } else if (option == "10" && field == "102") {
    statusText = "Procitana vrednost 2 sa servera je: " + value + ids;
  } else if (option == "12" && field == "100") {
    statusText = value + " , optionID: " + option + " , fieldID: " + field;
  }
}

void TarvaneCMS::CurrentTime(const std::string& date) {
  auto time = platform::parseExact(date, kServerTimePattern);
  // Returning here keeps the previous statusText when the date does not parse.
  if (!time) {
    platform::debugLog("CurrentTime: malformed time '" + platform::excerpt(date) + "' (wants " + kServerTimePattern +
                       "), ignored");
    return;
  }
  statusText = "Trenutno vreme na serveru je: " + platform::formatDefault(*time);
  logStatus();
}

void TarvaneCMS::TurnOffUserInteraction() {
  platform::debugLog("TurnOffUserInteraction");
  Input::TurnOffUserInteraction();
}

void TarvaneCMS::TurnOnUserInteraction() {
  // Logged even when Input has no block to release.
  platform::debugLog("TurnOnUserInteraction");
  Input::TurnOnUserInteraction();
}

void TarvaneCMS::awake() {
  // The host addresses its callbacks by this node name, so the bridge can be reached whatever its
  // node is called in the scene.
  node().rename("TarvaneCMS");
  // Read once here; changing the field after awake() has no effect on the node.
  if (transferObjectsBetweenScenes) node().setKeepAlive(true);
}

void TarvaneCMS::start() { scheduleAppStartQuestion(); }

void TarvaneCMS::onDestroy() {
  // With two bridges loaded, destroying the uncached one must not clear the cache. After the
  // cached one goes, Instance() searches again.
  if (instance == this) instance = nullptr;
}

void TarvaneCMS::dumpState(nlohmann::json& out) const {
  out["statusText"] = statusText;
  out["cmsReady"] = cmsReady;
  out["bannerReady"] = bannerReady;
}
