#pragma once

#include <string>

#include "platform/scene/Component.h"

// The bridge to the makers' content service in the host activity. For now the one request
// the editor makes: starting a service action.
class TarvaneCMS : public platform::Component {
 public:
  std::string statusText;  // the last status line

  // The cached bridge; when none is cached, the first active TarvaneCMS of the loaded
  // scenes (cached from then on); null when there is none. Never creates one.
  static TarvaneCMS* Instance();

  // Asks the host ("startAction") to carry out the service action `actionName`. A failing
  // host call is logged as "Error Contacting Android!" and not retried.
  void StartCMSAction(const std::string& actionName);

  void onDestroy() override;  // a destroyed bridge is no longer cached

 private:
  static TarvaneCMS* instance;
};
