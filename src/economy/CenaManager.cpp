/*
 * Turns an item's category name into a price and writes prices and reward amounts into the scene's
 * labels. A lookup goes from the name to its entry in the category table, whose price member
 * selects one field of this object. For a name without a price GetPrice falls back to makeUp,
 * while SetPriceInScrolls leaves the panel alone. The labels are filled once in awake, so a price
 * changed later shows only after the matching Set method runs again.
 */
#include "economy/CenaManager.h"

#include "editor/Categories.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Text.h"

namespace {

const platform::Registration<CenaManager> kCenaManager("CenaManager", [](auto& c) {
  c.required("shoes", &CenaManager::shoes, 0, kMaxCoins);
  c.required("bottom", &CenaManager::bottom, 0, kMaxCoins);
  c.required("tshirt", &CenaManager::tshirt, 0, kMaxCoins);
  c.required("dresses", &CenaManager::dresses, 0, kMaxCoins);
  c.required("necklace", &CenaManager::necklace, 0, kMaxCoins);
  c.required("hairstyle", &CenaManager::hairstyle, 0, kMaxCoins);
  c.required("makeUp", &CenaManager::makeUp, 0, kMaxCoins);
  c.required("bracelets", &CenaManager::bracelets, 0, kMaxCoins);
  c.required("belts", &CenaManager::belts, 0, kMaxCoins);
  c.required("earings", &CenaManager::earings, 0, kMaxCoins);
  c.required("glasses", &CenaManager::glasses, 0, kMaxCoins);
  c.required("hairAcces", &CenaManager::hairAcces, 0, kMaxCoins);
  c.required("purses", &CenaManager::purses, 0, kMaxCoins);
  c.field("scrolls", &CenaManager::scrolls);
  c.field("startingCoins", &CenaManager::startingCoins, 0, kMaxCoins);
  c.field("rewardVisit", &CenaManager::rewardVisit, 0, kMaxCoins);
  c.field("rewardDownload", &CenaManager::rewardDownload, 0, kMaxCoins);
  c.field("rewardFacebook", &CenaManager::rewardFacebook, 0, kMaxCoins);
  c.field("visitText", &CenaManager::visitText);
  c.field("downloadText", &CenaManager::downloadText);
  c.field("facebookText", &CenaManager::facebookText);
  c.op("SetPriceInScrolls", &CenaManager::SetPriceInScrolls);
  c.op("SetRewards", &CenaManager::SetRewards);
});

// A label left null in the scene is skipped, so the others are still written.
void show(platform::Text* label, Coins amount) {
  if (label) label->setText(std::to_string(amount));
}

}  // namespace

CenaManager* CenaManager::instance = nullptr;

// The veil has no price field of its own: like every name outside the table it is sold at
// the make-up price.
const Coins* CenaManager::categoryPrice(const std::string& objName) const {
  const categories::Category* category = categories::named(objName);
  // category->price is a pointer to a member, so the result points into this object and must not
  // outlive it. A listed category may have a null price, which ends like an unknown name.
  return category && category->price ? &(this->*category->price) : nullptr;
}

Coins CenaManager::GetPrice(const std::string& objName) const {
  const Coins* price = categoryPrice(objName);
  return price ? *price : makeUp;
}

void CenaManager::SetPriceInScrolls() {
  for (platform::Node* scroll : scrolls) {
    // The panel's node name is the lookup key, so renaming a node in the scene cuts it off from
    // its price.
    const Coins* price = scroll ? categoryPrice(scroll->name()) : nullptr;
    if (!price) continue;
    for (platform::Text* label : scroll->getComponentsInChildren<platform::Text>(true)) show(label, *price);
  }
}

void CenaManager::SetRewards() {
  show(visitText, rewardVisit);
  show(downloadText, rewardDownload);
  show(facebookText, rewardFacebook);
}

void CenaManager::awake() {
  // CoinsManager::start reads startingCoins through this pointer and takes 0 when it is null.
  instance = this;
  SetPriceInScrolls();
  SetRewards();
}

void CenaManager::onDestroy() {
  // If another table has woken since, the pointer is already that one's and must survive this
  // destruction.
  if (instance == this) instance = nullptr;
}
