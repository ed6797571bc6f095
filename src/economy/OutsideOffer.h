#pragma once

#include <string>
#include <vector>

#include "platform/Forward.h"
#include "platform/scene/Component.h"

class PassingNotice;

// What a visit or download offer shares: a button that opens, in the system browser, the
// next address of its list that was never opened before, and pays its reward when the game
// comes back to the foreground. When the list is used up the button is hidden for good.
// Each address opened is kept in the store (the address as key, 1), the wait for the return
// under the offer's pending key, the end of the list under its limit key. An address the
// system could not open stays unused, and the player is told.
class OutsideOffer : public platform::Component {
 public:
  static constexpr const char* kNoAddress = "null";  // the answer when no address is left

  PassingNotice* openFailed = nullptr;  // "The page could not be opened"

  void onPause(bool paused) override;  // on return, pays a pending reward once

 protected:
  struct Keys {
    const char* pending;    // 1 while the reward waits for the return
    const char* limit;      // 1 once every address was used
    const char* resumeLog;  // written on each return; null for none
  };
  explicit OutsideOffer(Keys keys) : keys_(keys) {}

  std::string nextAddress();  // the first address not opened yet, or kNoAddress (writing the limit)
                              // entries that are no web or mail address are passed over
  void openNext();            // the button: opens the next address, or hides the button
  void hideWhenUsedUp();      // at creation: the button is hidden once the limit is stored

  virtual platform::Node* button() const = 0;                     // the offer's button
  virtual const std::vector<std::string>& addresses() const = 0;  // in the order they are offered
  virtual void payReward() = 0;                                   // the coins of this offer

 private:
  void hideButton() const;

  Keys keys_;
};

// The offer classes themselves: each has one live instance, set when it is created, and
// hides its button at creation once its list was used up.
template <class Manager>
class OfferManager : public OutsideOffer {
 public:
  inline static Manager* instance = nullptr;  // the live offer of this class

  void awake() override {
    instance = static_cast<Manager*>(this);
    hideWhenUsedUp();
  }
  void onDestroy() override {
    if (instance == this) instance = nullptr;
  }

 protected:
  using OutsideOffer::OutsideOffer;
};
