#pragma once

#include <string>
#include <string_view>

#include "economy/Coins.h"
#include "editor/MyType.h"
#include "editor/PurchaseDialog.h"
#include "platform/Forward.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

class MenuManager;
struct LadderStep;

// The coin balance, its running counter and the purchase dialog. The dialog is filled with
// the item in question (front picture with its second picture, back part for shoes and
// veil, price) and opened as a popup; its buy and cancel buttons decide, and a navigation
// that waited for the decision goes on afterwards. Coins come in from the daily reward,
// decided once at start and shown in its own popup, and from the outside offers.
class CoinsManager : public platform::Component, public PurchaseDialog {
 public:
  static CoinsManager* instance;  // the live manager; set when it is created

  platform::Text* text = nullptr;                    // the counter; the number it shows is its state
  Coins reward = 0;                                  // coins of the pending daily reward
  platform::Animator* animator = nullptr;            // the daily reward popup
  platform::Text* rewardText = nullptr;              // the popup's amount
  platform::Animator* animatorBuyDressUp = nullptr;  // the purchase dialog
  platform::Image* buyDressUp = nullptr;             // dialog's item picture; its child "Image" the second picture
  platform::Image* buyBackShoes = nullptr;           // dialog's back-part picture (shoes, veil)
  platform::Text* buyValue = nullptr;                // dialog's price label
  platform::Node* buyRibbon = nullptr;               // dialog's ribbon text (a TextKey): what is offered
  platform::Node* buyBackBox = nullptr;              // dialog's box round the back part; shown for shoes and veils
  platform::Node* buyPriceBox = nullptr;             // dialog's price box, under the back part's or alone
  float priceBesideBack = 0;                         // the price box's anchored y under a back part's box
  float priceAlone = 0;                              // its anchored y when no back part shows
  platform::Node* Day1 = nullptr;                    // day mark of step 1 of the daily reward popup
  platform::Node* Day2 = nullptr;                    // day mark of step 2; each is hidden until PlayDay
  platform::Node* Day3 = nullptr;                    // day mark of step 3
  platform::Node* Day4 = nullptr;                    // day mark of step 4
  platform::Node* Day5 = nullptr;                    // day mark of step 5
  Coins curCoins = 0;                                // the balance, 0..kMaxCoins
  Coins value = 0;                                   // price of the item in the dialog
  MenuManager* mm = nullptr;                         // MenuManager::instance, taken at start
  std::string itemName;                              // sprite name of the item in the dialog
  std::string color;                                 // colour string of the item in the dialog
  MyType dataToBuy;                                  // the dialog's copy of the carousel item; objName "" = none
  platform::Node* currentDay = nullptr;              // the day mark of this start's grant

  void buyFromScrollEnd(
      const MyType& data) override;  // a carousel item that is not owned: copy it, fill and open the dialog
  void askForBuyAll(const std::string& s, const std::string& c) override;  // records the item and opens the dialog
  void buyItem();                                                          // the dialog's buy button
  void cancelBuy();                                                        // the dialog's cancel button
  bool deciding() const override;  // the dialog is open and waits for buy or cancel

  void checkForDailyReward();    // at start: grants the ladder's step and opens the popup, or offers the last design
  void addReward();              // the popup's collect button: pays the grant once, then offers the last design
  void PlayDay();                // shows currentDay (from the popup's animation, through Menu.PlayDay)
  void visitPageReward();        // pays rewardVisit (a visited page, on return)
  void downloadInstallReward();  // pays rewardDownload (an installed app, on return)
  void fbLoginReward();          // pays rewardFacebook; bound to whatever completes a social login

  void awake() override;      // instance := this, and the live purchase dialog
  void start() override;      // reads the balance ("Coins", default startingCoins) and shows it
  void update() override;     // the counter moves one coin a frame toward the balance
  void onDestroy() override;  // forgets the instance if it is this one
  void dumpState(nlohmann::json& out) const override;  // the balance, the dialog's item, the daily grant

 private:
  static constexpr const char* kCoinsKey = "Coins";  // the balance's store key

  // The ribbon's words (the category's, else `offerKey`) and the back part's box.
  void showOffer(const categories::Category* category, std::string_view offerKey);
  void showSetting(const std::string& spriteName);       // a photo setting: its tile picture and price
  void showBackPart(const MyType& data);                 // back-part picture paired by name, or cleared
  void showItem(const MyType& data);                     // item picture and its second picture
  void showPrintAndFrame(const platform::Image* print);  // the picture's print (or none), both framed in the box
  void showPrice(Coins price);                           // value and buyValue
  enum class Decision { bought, refused, cancelled };
  void settleMakeUp(Decision decision);  // the previewed make-up after the player's decision
  void runWaitingNavigation();           // the navigation step that waited for the dialog
  void showCount(Coins count);           // the counter shows `count`

  void payReward(Coins coins);              // the add-money sound, the new balance, one save
  void grantDaily(const LadderStep& step);  // the step waits in the popup for collect
  bool dailyRewardPending_ = false;         // this start's grant is not collected yet
  platform::RectTransform itemBox_;         // the dialog's item picture as the scene lays it out
};
