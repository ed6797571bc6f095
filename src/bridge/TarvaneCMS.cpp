#include "bridge/TarvaneCMS.h"

#include <exception>

#include "platform/Engine.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<TarvaneCMS> kTarvaneCMS("TarvaneCMS", [](auto& c) {
  c.op("StartCMSAction", &TarvaneCMS::StartCMSAction);
});

}  // namespace

TarvaneCMS* TarvaneCMS::instance = nullptr;

TarvaneCMS* TarvaneCMS::Instance() {
  if (!instance) instance = platform::engine().tree().findFirst<TarvaneCMS>();
  return instance;
}

void TarvaneCMS::StartCMSAction(const std::string& actionName) {
  statusText = "Kliknut je StartCMSAction za " + actionName;
  platform::debugLog(statusText);
  try {
    platform::engine().host().call("startAction", {actionName});
  } catch (const std::exception&) {
    platform::debugLog("Error Contacting Android!");
  }
}

void TarvaneCMS::onDestroy() {
  if (instance == this) instance = nullptr;
}
