#pragma once

#include <string>

#include "editor/MyType.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
class Image;
class Text;
}  // namespace platform
class MenuManager;

// The coin balance, its running counter and the purchase dialog. The dialog is filled with
// the item in question (front picture with its second picture, back part for shoes and
// veil, price) and opened as a popup; its buy and cancel buttons decide, and a navigation
// that waited for the decision goes on afterwards.
class CoinsManager : public platform::Component {
 public:
  static CoinsManager* instance;  // the live manager; set when it is created

  platform::Text* text = nullptr;                    // the counter; the number it shows is its state
  int reward = 0;                                    // coins of the pending daily reward
  platform::Animator* animatorBuyDressUp = nullptr;  // the purchase dialog
  platform::Image* buyDressUp = nullptr;             // dialog's item picture; its child "Image" the second picture
  platform::Image* buyBackShoes = nullptr;           // dialog's back-part picture (shoes, veil)
  platform::Text* buyValue = nullptr;                // dialog's price label
  int curCoins = 0;                                  // the balance
  int value = 0;                                     // price of the item in the dialog
  MenuManager* mm = nullptr;                         // MenuManager::instance, taken at start
  std::string itemName;                              // sprite name of the item in the dialog
  std::string color;                                 // colour string of the item in the dialog
  MyType dataToBuy;                                  // the dialog's copy of the carousel item; objName "" = none

  void buyFromScrollEnd(const MyType& data);  // a carousel item that is not owned: copy it, fill and open the dialog
  void askForBuyAll(const std::string& s, const std::string& c);  // records the item and opens the dialog
  void buyItem();                                                 // the dialog's buy button
  void cancelBuy();                                               // the dialog's cancel button
  bool deciding() const;                                          // the dialog is open and waits for buy or cancel

  void awake() override;      // instance := this
  void start() override;      // reads the balance ("Coins", default startingCoins) and shows it
  void update() override;     // the counter moves one coin toward the balance
  void onDestroy() override;  // forgets the instance if it is this one
  void dumpState(nlohmann::json& out) const override;  // "curCoins", "value", "itemName", "color", "dataToBuy"

 private:
  void showBackPart(const MyType& data);  // back-part picture paired by name, or cleared
  void showItem(const MyType& data);      // item picture and its second picture
  void showPrice(int price);              // value and buyValue
  enum class Decision { bought, refused, cancelled };
  void settleMakeUp(Decision decision);  // the previewed make-up after the player's decision
  void runWaitingNavigation();           // the navigation step that waited for the dialog
  void showCount(int count);             // the counter shows `count`
};
