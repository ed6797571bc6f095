/*
 * Holds one button while a chooser is settled and gives it out once. settle() stores it and runs
 * the callback, and take() empties the slot. state() is worked out afresh from the two fields and
 * the purchase dialog.
 */
#include "editor/PendingNavigation.h"

#include "editor/PurchaseDialog.h"

PendingNavigation::State PendingNavigation::state() const {
  if (waiting_ == Buttons::closed) return State::none;
  if (settling_) return State::chooserSettling;
  return PurchaseDialog::isDeciding() ? State::purchaseDeciding : State::settled;
}

Buttons PendingNavigation::settle(Buttons navigation, const std::function<void()>& settleChooser) {
  waiting_ = navigation;
  settling_ = true;
  {
    // A settling that throws ends all the same: the navigation is not held for good.
    struct EndSettling {
      bool& settling;
      ~EndSettling() { settling = false; }
    } end{settling_};
    settleChooser();
  }
  // The guard's scope has ended here, so settling_ is false again; inside it take() would give
  // closed.
  return state() == State::settled ? take() : Buttons::closed;
}

Buttons PendingNavigation::take() {
  if (state() == State::chooserSettling) return Buttons::closed;
  const Buttons navigation = waiting_;
  waiting_ = Buttons::closed;
  return navigation;
}
