#pragma once

#include <functional>

#include "editor/Buttons.h"

// A navigation (load, next, back) pressed while a chooser is open does not run at once: it
// waits while that chooser is settled, as if its button were pressed again, and, when the
// chooser's item is not owned, while the purchase dialog decides. Then it runs once.
class PendingNavigation {
 public:
  enum class State {
    none,              // nothing waits
    chooserSettling,   // the open chooser's record is being confirmed for it
    purchaseDeciding,  // that record was not owned: the purchase dialog decides (buy or cancel)
    settled,           // confirmed, cancelled or decided: it runs now
  };

  State state() const;
  Buttons waiting() const { return waiting_; }  // the navigation that waits; closed when none
  // `navigation` waits while `settleChooser` runs. Returns it when that settled it (it waits
  // no more and runs now); closed while the purchase dialog decides.
  Buttons settle(Buttons navigation, const std::function<void()>& settleChooser);
  // The waiting navigation, to run now, and nothing waits any more. Closed when none waits,
  // and while the chooser is being settled for it: it runs once the settling has returned,
  // never from inside it.
  Buttons take();
  void drop() { waiting_ = Buttons::closed; }  // nothing waits (a navigation pressed runs at once)

 private:
  Buttons waiting_ = Buttons::closed;
  bool settling_ = false;
};
