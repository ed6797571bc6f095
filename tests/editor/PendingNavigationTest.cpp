#include <gtest/gtest.h>

#include <stdexcept>

#include "editor/PendingNavigation.h"
#include "editor/PurchaseDialog.h"

namespace {

using State = PendingNavigation::State;

// A purchase dialog that is open (deciding) while the test says so.
class FakeDialog : public PurchaseDialog {
 public:
  FakeDialog() { live = this; }
  ~FakeDialog() { live = nullptr; }
  FakeDialog(const FakeDialog&) = delete;
  FakeDialog& operator=(const FakeDialog&) = delete;
  void buyFromScrollEnd(const MyType&) override {}
  void askForBuyAll(const std::string&, const std::string&) override {}
  bool deciding() const override { return open; }
  bool open = false;
};

// How settling the open chooser ends, and what the waiting navigation does then.
TEST(PendingNavigation, WaitsWhileTheChooserSettlesAndTheDialogDecides) {
  struct Case {
    const char* name;
    bool dialogOpens;  // the chooser's record is not owned: the purchase dialog opens
    Buttons runsAtOnce;
    State after;
  };
  for (const Case& c : {
           Case{"owned or empty record", false, Buttons::nextmain, State::none},
           Case{"locked record", true, Buttons::closed, State::purchaseDeciding},
       }) {
    SCOPED_TRACE(c.name);
    FakeDialog dialog;
    PendingNavigation pending;
    EXPECT_EQ(pending.state(), State::none);
    EXPECT_EQ(pending.take(), Buttons::closed) << "nothing waits";
    const Buttons ran = pending.settle(Buttons::nextmain, [&] {
      EXPECT_EQ(pending.state(), State::chooserSettling);
      // The record confirmed inside the settling asks to run it: it never runs from inside.
      EXPECT_EQ(pending.take(), Buttons::closed);
      EXPECT_EQ(pending.waiting(), Buttons::nextmain);
      dialog.open = c.dialogOpens;
    });
    EXPECT_EQ(ran, c.runsAtOnce);
    EXPECT_EQ(pending.state(), c.after);
    if (c.after == State::none) continue;
    EXPECT_EQ(pending.waiting(), Buttons::nextmain);
    dialog.open = false;  // bought or cancelled
    EXPECT_EQ(pending.state(), State::settled);
    EXPECT_EQ(pending.take(), Buttons::nextmain);
    EXPECT_EQ(pending.take(), Buttons::closed) << "it runs once";
    EXPECT_EQ(pending.state(), State::none);
  }
}

// A settling that fails half-way still ends: the navigation is settled, not held for good.
TEST(PendingNavigation, ASettlingThatThrowsStillEnds) {
  PendingNavigation pending;
  EXPECT_THROW(pending.settle(Buttons::load, [] { throw std::runtime_error("layer without an image"); }),
               std::runtime_error);
  EXPECT_EQ(pending.state(), State::settled);
  EXPECT_EQ(pending.take(), Buttons::load);
  EXPECT_EQ(pending.state(), State::none);
}

}  // namespace
