#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {
class Animator;
}
struct MyType;

// The coin balance and the purchase dialog. For now the two ways the editor opens the
// dialog; the pictures, prices, buying and cancelling come with the coins.
class CoinsManager : public platform::Component {
 public:
  static CoinsManager* instance;                    // the live manager; set when it is created

  platform::Animator* animatorBuyDressUp = nullptr; // the purchase dialog
  std::string itemName;                             // sprite name of the item in the dialog
  std::string color;                                // colour string of the item in the dialog
  MyType* dataToBuy = nullptr;                      // the carousel record of the item in the dialog

  void buyFromScrollEnd(MyType& data);              // a carousel item that is not owned: keep the record, open the dialog
  void askForBuyAll(const std::string& s, const std::string& c);   // records the item and opens the dialog

  void awake() override;       // instance := this
  void onDestroy() override;   // forgets the instance if it is this one
};
