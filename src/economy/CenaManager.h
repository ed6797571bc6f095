#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "economy/Coins.h"
#include "platform/Forward.h"
#include "platform/scene/Component.h"

namespace categories {
struct Category;
}

// The price table: one price per item category, written into the carousels' price labels
// when the scene is created; every offer outside the twelve priced categories (the veil,
// the make-up looks and photo settings, which have no category) costs `makeUp`. Also holds the starting balance and
// the amounts of the outside rewards with their labels.
class CenaManager : public platform::Component {
 public:
  static CenaManager* instance;  // the live price table; set when it is created

  Coins shoes = 0;      // "Shoes"
  Coins bottom = 0;     // "BottomParts"
  Coins tshirt = 0;     // "TShirt"
  Coins dresses = 0;    // "Dresses"
  Coins necklace = 0;   // "Necklace"
  Coins hairstyle = 0;  // "HairstylePanel"
  Coins makeUp = 0;     // every other name: veil, make-up looks, none
  Coins bracelets = 0;  // "Bracelets"
  Coins belts = 0;      // "Belts"
  Coins earings = 0;    // "Earings"
  Coins glasses = 0;    // "Glasses"
  Coins hairAcces = 0;  // "HairAccessories"
  Coins purses = 0;     // "Purses"
  // The price fields of categories added to the category table since, by their scene names.
  std::map<std::string, Coins, std::less<>> addedPrices;
  std::vector<platform::Node*> scrolls;    // carousel panels whose texts are all price labels
  Coins startingCoins = 0;                 // balance of a player who never earned or spent coins
  Coins rewardVisit = 0;                   // coins for visiting the web page
  Coins rewardDownload = 0;                // coins for installing the other app
  Coins rewardFacebook = 0;                // coins for the social login
  platform::Text* visitText = nullptr;     // shows rewardVisit
  platform::Text* downloadText = nullptr;  // shows rewardDownload
  platform::Text* facebookText = nullptr;  // shows rewardFacebook

  void SetPriceInScrolls();  // every text of a priced carousel shows its category's price
  void SetRewards();         // the three reward labels show their amounts
  // The price of a category's items (null: an offer of no category); makeUp for any category without a price field.
  Coins GetPrice(const categories::Category* category) const;
  const Coins* priceField(std::string_view name) const;  // the price field of that scene name ("shoes"), or null

  void awake() override;      // instance := this, then the prices and rewards are shown
  void onDestroy() override;  // forgets the instance if it is this one

 private:
  const Coins* categoryPrice(const categories::Category* category) const;  // its price field, or null
};
