#pragma once

#include <string>
#include <vector>

#include "economy/OutsideOffer.h"

// The offer to install another app of this game's makers for coins (CenaManager::rewardDownload).
class DownloadInstallManager : public OfferManager<DownloadInstallManager> {
 public:
  platform::Node* downloadInstall = nullptr;    // the offer's button
  std::vector<std::string> arrDownloadInstall;  // the store page addresses, in the order they are offered

  DownloadInstallManager();
  std::string GetUrlDownloadInstall();  // the next address not opened yet, or "null" when none is left
  void DownloadInstall();               // the button: opens the next address, or hides the button

 private:
  platform::Node* button() const override { return downloadInstall; }
  const std::vector<std::string>& addresses() const override { return arrDownloadInstall; }
  void payReward() override;
};
