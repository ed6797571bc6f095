#pragma once

#include <string>
#include <vector>

#include "economy/OutsideOffer.h"

// The offer to visit this game's web pages for coins (CenaManager::rewardVisit).
class VisitPageManager : public OfferManager<VisitPageManager> {
 public:
  platform::Node* visitPage = nullptr;    // the offer's button
  std::vector<std::string> arrVisitPage;  // the web addresses, in the order they are offered

  VisitPageManager();
  std::string GetUrlVisitPage();  // the next address not opened yet, or "null" when none is left
  void VisitPage();               // the button: opens the next address, or hides the button

 private:
  platform::Node* button() const override { return visitPage; }
  const std::vector<std::string>& addresses() const override { return arrVisitPage; }
  void payReward() override;
};
