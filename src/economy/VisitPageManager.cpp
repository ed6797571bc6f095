/*
 * Ties the shared offer logic to the page visits, with store keys of its own and payment through
 * the live CoinsManager.
 */
#include "economy/VisitPageManager.h"

#include "economy/CoinsManager.h"
#include "menus/PassingNotice.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<VisitPageManager> kVisitPageManager("VisitPageManager", [](auto& c) {
  c.field("openFailed", &VisitPageManager::openFailed);
  c.field("visitPage", &VisitPageManager::visitPage);
  c.field("arrVisitPage", &VisitPageManager::arrVisitPage);
  c.op("VisitPage", &VisitPageManager::VisitPage);
});

}  // namespace

// The first two are store keys, so renaming them would orphan saved state; the third is only
// logged on each return.
VisitPageManager::VisitPageManager() : OfferManager({"VisitPage", "VisitLimit", "nepauzirano za visit"}) {}

std::string VisitPageManager::GetUrlVisitPage() { return nextAddress(); }

void VisitPageManager::VisitPage() { openNext(); }

void VisitPageManager::payReward() {
  if (CoinsManager::instance) CoinsManager::instance->visitPageReward();
}
