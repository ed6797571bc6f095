#include "economy/CenaManager.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "editor/Categories.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Text.h"

namespace {

using CM = CenaManager;

// The price fields by their scene names; a category's row names its own (editor/Categories.cpp).
struct PriceField {
  std::string_view name;
  Coins CM::*field;
};
constexpr std::array<PriceField, 13> kPriceFields = {{
    {"shoes", &CM::shoes},
    {"bottom", &CM::bottom},
    {"tshirt", &CM::tshirt},
    {"dresses", &CM::dresses},
    {"necklace", &CM::necklace},
    {"hairstyle", &CM::hairstyle},
    {"makeUp", &CM::makeUp},
    {"bracelets", &CM::bracelets},
    {"belts", &CM::belts},
    {"earings", &CM::earings},
    {"glasses", &CM::glasses},
    {"hairAcces", &CM::hairAcces},
    {"purses", &CM::purses},
}};

bool inTheTable(std::string_view name) {
  return std::any_of(kPriceFields.begin(), kPriceFields.end(), [&](const PriceField& p) { return p.name == name; });
}

const platform::Registration<CenaManager> kCenaManager("CenaManager", [](auto& c) {
  for (const PriceField& price : kPriceFields) c.required(std::string(price.name), price.field, 0, kMaxCoins);
  // A category added to the category table since brings the name of its own price field:
  // read from that table at each load, so the new row and the scene are all it needs.
  c.fieldsAtLoad([](auto& table) {
    for (const categories::Category& row : categories::all()) {
      if (row.price.empty() || inTheTable(row.price)) continue;
      std::string name(row.price);
      table.requiredAt(
          name, [name](CM& prices) -> Coins& { return prices.addedPrices[name]; }, 0, kMaxCoins);
    }
  });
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
const Coins* CenaManager::priceField(std::string_view name) const {
  for (const PriceField& price : kPriceFields)
    if (price.name == name) return &(this->*price.field);
  const auto added = addedPrices.find(name);
  return added != addedPrices.end() ? &added->second : nullptr;
}

const Coins* CenaManager::categoryPrice(const categories::Category* category) const {
  return category && !category->price.empty() ? priceField(category->price) : nullptr;
}

Coins CenaManager::GetPrice(const categories::Category* category) const {
  const Coins* price = categoryPrice(category);
  return price ? *price : makeUp;
}

void CenaManager::SetPriceInScrolls() {
  for (platform::Node* scroll : scrolls) {
    // A carousel panel is named after its category (the scene's word for it).
    const Coins* price = scroll ? categoryPrice(categories::named(scroll->name())) : nullptr;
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
