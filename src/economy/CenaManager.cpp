#include "economy/CenaManager.h"

#include "editor/Categories.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Text.h"

namespace {

const platform::Registration<CenaManager> kCenaManager("CenaManager", [](auto& c) {
  c.field("shoes", &CenaManager::shoes);
  c.field("bottom", &CenaManager::bottom);
  c.field("tshirt", &CenaManager::tshirt);
  c.field("dresses", &CenaManager::dresses);
  c.field("necklace", &CenaManager::necklace);
  c.field("hairstyle", &CenaManager::hairstyle);
  c.field("makeUp", &CenaManager::makeUp);
  c.field("bracelets", &CenaManager::bracelets);
  c.field("belts", &CenaManager::belts);
  c.field("earings", &CenaManager::earings);
  c.field("glasses", &CenaManager::glasses);
  c.field("hairAcces", &CenaManager::hairAcces);
  c.field("purses", &CenaManager::purses);
  c.field("scrolls", &CenaManager::scrolls);
  c.field("startingCoins", &CenaManager::startingCoins);
  c.field("rewardVisit", &CenaManager::rewardVisit);
  c.field("rewardDownload", &CenaManager::rewardDownload);
  c.field("rewardFacebook", &CenaManager::rewardFacebook);
  c.field("visitText", &CenaManager::visitText);
  c.field("downloadText", &CenaManager::downloadText);
  c.field("facebookText", &CenaManager::facebookText);
  c.op("SetPriceInScrolls", &CenaManager::SetPriceInScrolls);
  c.op("SetRewards", &CenaManager::SetRewards);
});

void show(platform::Text* label, int amount) {
  if (label) label->setText(std::to_string(amount));
}

}  // namespace

CenaManager* CenaManager::instance = nullptr;

// The veil has no price field of its own: like every name outside the table it is sold at
// the make-up price.
const int* CenaManager::categoryPrice(const std::string& objName) const {
  const categories::Category* category = categories::named(objName);
  return category && category->price ? &(this->*category->price) : nullptr;
}

int CenaManager::GetPrice(const std::string& objName) const {
  const int* price = categoryPrice(objName);
  return price ? *price : makeUp;
}

void CenaManager::SetPriceInScrolls() {
  for (platform::Node* scroll : scrolls) {
    const int* price = scroll ? categoryPrice(scroll->name()) : nullptr;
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
  instance = this;
  SetPriceInScrolls();
  SetRewards();
}

void CenaManager::onDestroy() {
  if (instance == this) instance = nullptr;
}
