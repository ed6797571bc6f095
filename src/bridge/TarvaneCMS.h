#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

// The bridge to the makers' content service in the host activity: game requests become
// host method calls (string arguments, no result) and the service answers through
// callbacks addressed to the node named "TarvaneCMS". Every request and most callbacks
// set `statusText` and write it to the debug log. A failing host call is logged as
// "Error Contacting Android!" and not retried.
class TarvaneCMS : public platform::Component {
 public:
  std::string statusText;                    // the last status line
  std::string optionID;                      // for GetValueFromServer(); empty until SetOptionID
  std::string fieldID;                       // for GetValueFromServer(); empty until SetFieldID
  bool transferObjectsBetweenScenes = true;  // keep the bridge's node alive across scene loads
  static bool cmsReady;                      // the service reported that it is initialised
  static bool bannerReady;                   // the service reported a banner as ready

  // The cached bridge; when none is cached, the first active TarvaneCMS of the loaded
  // scenes (cached from then on); null when there is none. Never creates one.
  static TarvaneCMS* Instance();
  // Instance(), logging that `request` is not sent when there is no bridge.
  static TarvaneCMS* InstanceFor(std::string_view request);

  // Requests (game to host); each one is a row of the request table in the source.
  enum class Request;
  void ShowBanner(const std::string& actionName);      // "showBanner"(actionName)
  void ShowBanner(int ID);                             // "showBanner"(), status not logged
  void HideBanner();                                   // "hideBanner"()
  void StartCMSAction(const std::string& actionName);  // "startAction"(actionName)
  void IsActionLoaded(const std::string& actionName);  // "isActionLoaded"(actionName)
  void GetValueFromServer(const std::string& optionName, const std::string& valueName);  // "getValue"
  void GetValueFromServerWithValues(int option_ID, int field_ID);                        // "getValueFromServer"
  void GetValueFromServer();              // "getValueFromServer"(optionID, fieldID); not sent before both are set
  void GetCurrentTimeFromServer();        // "getCurrentTimeFromServer"()
  void IsVideoReady(int ID);              // "isVideoReady"(ID)
  void IsInterstitialReady(int ID);       // "IsInterstitialReady"(ID)
  void ShowTarvaneCMSInterstial(int ID);  // "ShowTarvaneCMSInterstitial"(ID)

  void ShowAd(const std::string& akcija);  // StartCMSAction on Instance()
  void StartAppInterstitial();             // IsActionLoaded("app_start"), at most once per 3 s
  void SetOptionID(int option_ID);
  void SetFieldID(int field_ID);
  void ShowVideoAd(int ID);              // the game shows no video ads: nothing
  void Logger(const std::string& text);  // the text to the debug log

  // Callbacks (host to game), one string message each but the last two. A message with
  // fewer "#" fields than the callback reads, or a time off the pattern, is logged as
  // malformed and changes nothing.
  void onCMSReady(const std::string& msg);                    // "true" / "false"
  void BannerAlert(const std::string& message);               // "Ready" / "Unavailable"
  void InterstitialStatus(const std::string& fullMessage);    // status#ID
  void isActionLoadedResult(const std::string& fullMessage);  // status#action
  void VideoADAlert(const std::string& message);              // one word
  void RewardFinished(const std::string& amount);             // any text
  void ValueFromServer(const std::string& msg);               // option#field#value
  void ReturnedValueFromServer(const std::string& msg);       // value#optionID#fieldID; not logged
  void CurrentTime(const std::string& date);                  // "dd.MM.yyyy HH:mm:ss"
  void TurnOffUserInteraction();                              // blocks the game's input
  void TurnOnUserInteraction();                               // releases the block

  void awake() override;      // names the node "TarvaneCMS", keeps it alive when asked to
  void start() override;      // the start interstitial 3 s later
  void onDestroy() override;  // a destroyed bridge is no longer cached
  void dumpState(nlohmann::json& out) const override;

 private:
  void send(Request request, const std::vector<std::string>& args);
  void logStatus() const;
  std::optional<std::vector<std::string>> fields(std::string_view callback, const std::string& message,
                                                 std::size_t count) const;
  void scheduleAppStartQuestion();

  bool appStartDone_ = false;      // "app_start" was started: no more questions
  bool appStartQueued_ = false;    // a question is already scheduled
  double appStartAskedAt_ = -1e9;  // frame time of the last question

  static TarvaneCMS* instance;
};
