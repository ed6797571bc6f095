#pragma once

#include <string>

#include "editor/MyType.h"

// The purchase dialog as the layers under it see it: what they offer when a chosen item is not
// owned, and whether the player is still deciding. The dialog itself (economy's CoinsManager, a
// layer above) sets `live` while it lives; once the player decides it calls the editor back
// (checkDataForBuy after a purchase, then the waiting navigation), which is an arrow downward.
class PurchaseDialog {
 public:
  static inline PurchaseDialog* live = nullptr;  // the scene's dialog; null without one

  virtual void buyFromScrollEnd(const MyType& data) = 0;  // a carousel item that is not owned: offer it
  virtual void askForBuyAll(const std::string& s, const std::string& c) = 0;  // a make-up (or photo tile) by key
  virtual bool deciding() const = 0;  // the dialog is open and waits for buy or cancel

  static bool isDeciding() { return live && live->deciding(); }  // false without a dialog

 protected:
  PurchaseDialog() = default;
  PurchaseDialog(const PurchaseDialog&) = default;
  PurchaseDialog& operator=(const PurchaseDialog&) = default;
  ~PurchaseDialog() = default;
};
