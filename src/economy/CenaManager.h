#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

// The price table: one price per item category, written into the carousels' price labels
// when the scene is created; every name outside the twelve priced categories (the veil,
// the make-up looks, no name at all) costs `makeUp`. Also holds the starting balance and
// the amounts of the outside rewards with their labels.
class CenaManager : public platform::Component {
 public:
  static CenaManager* instance;  // the live price table; set when it is created

  int shoes = 0;                           // "Shoes"
  int bottom = 0;                          // "BottomParts"
  int tshirt = 0;                          // "TShirt"
  int dresses = 0;                         // "Dresses"
  int necklace = 0;                        // "Necklace"
  int hairstyle = 0;                       // "HairstylePanel"
  int makeUp = 0;                          // every other name: veil, make-up looks, none
  int bracelets = 0;                       // "Bracelets"
  int belts = 0;                           // "Belts"
  int earings = 0;                         // "Earings"
  int glasses = 0;                         // "Glasses"
  int hairAcces = 0;                       // "HairAccessories"
  int purses = 0;                          // "Purses"
  std::vector<platform::Node*> scrolls;    // carousel panels whose texts are all price labels
  int startingCoins = 0;                   // balance of a player who never earned or spent coins
  int rewardVisit = 0;                     // coins for visiting the web page
  int rewardDownload = 0;                  // coins for installing the other app
  int rewardFacebook = 0;                  // coins for the social login
  platform::Text* visitText = nullptr;     // shows rewardVisit
  platform::Text* downloadText = nullptr;  // shows rewardDownload
  platform::Text* facebookText = nullptr;  // shows rewardFacebook

  void SetPriceInScrolls();                        // every text of a priced carousel shows its category's price
  void SetRewards();                               // the three reward labels show their amounts
  int GetPrice(const std::string& objName) const;  // price of a category name; makeUp for any other

  void awake() override;      // instance := this, then the prices and rewards are shown
  void onDestroy() override;  // forgets the instance if it is this one

 private:
  const int* categoryPrice(const std::string& objName) const;  // the priced category's field, or null
};
