/*
 * Ties the shared offer logic to the install offer: the scene supplies fields and button, the base
 * picks and opens addresses, and the payment goes to the live CoinsManager.
 */
#include "economy/DownloadInstallManager.h"

#include "economy/CoinsManager.h"
#include "menus/PassingNotice.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<DownloadInstallManager> kDownloadInstallManager("DownloadInstallManager", [](auto& c) {
  c.field("openFailed", &DownloadInstallManager::openFailed);
  c.field("downloadInstall", &DownloadInstallManager::downloadInstall);
  c.field("arrDownloadInstall", &DownloadInstallManager::arrDownloadInstall);
  c.op("DownloadInstall", &DownloadInstallManager::DownloadInstall);
});

}  // namespace

// The limit key keeps the spelling already stored on players' devices.
DownloadInstallManager::DownloadInstallManager() : OfferManager({"DownLoadInstall", "DowloadLimit", nullptr}) {}

// Asking can write: with no address left, the base stores and saves the limit key.
std::string DownloadInstallManager::GetUrlDownloadInstall() { return nextAddress(); }

void DownloadInstallManager::DownloadInstall() { openNext(); }

// CoinsManager saves the store while paying, which also commits the pending mark the base has just
// cleared.
void DownloadInstallManager::payReward() {
  if (CoinsManager::instance) CoinsManager::instance->downloadInstallReward();
}
