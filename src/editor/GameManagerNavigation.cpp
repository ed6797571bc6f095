#include "editor/GameManager.h"
#include "menus/AudioManager.h"
#include "menus/Menu.h"
#include "menus/MenuManager.h"

// The navigation buttons (load, next, back). Pressed while a chooser is open, a navigation
// waits (PendingNavigation) while that chooser is settled and, for a locked item, while the
// purchase dialog decides; then it runs once.

bool GameManager::navigationWaits() const { return pending_.state() == PendingNavigation::State::purchaseDeciding; }

bool GameManager::waitsForChooser(bool t, Buttons navigation) {
  if (t && navigationWaits()) return true;  // one navigation waits for the purchase dialog already
  if (t && MenuManager::instance) MenuManager::instance->PlayStopAnimationChangeMenu();
  if (!t || oldFlag == Buttons::closed) {
    pending_.drop();  // this navigation runs now
    return false;
  }
  // Settled (an owned or empty record confirmed, or a cancel on a locked item): it runs now;
  // a locked item's purchase dialog keeps it waiting until the player decides.
  navigate(pending_.settle(navigation, [this] { buttonClicked(static_cast<int>(oldFlag)); }));
  return true;
}

void GameManager::runPendingNavigation() { navigate(pending_.take()); }

void GameManager::navigate(Buttons navigation) {
  switch (navigation) {
    case Buttons::load:
      AudioManager::PlayClick();
      if (MenuManager::instance) MenuManager::instance->ShowLoadMenu(load);
      break;
    case Buttons::nextmain:
      AudioManager::PlayClick();
      mainOver();
      showBlackScreen();
      break;
    case Buttons::backdressup:
      AudioManager::PlayClick();
      showBlackScreen();
      break;
    case Buttons::nextdressup:
      AudioManager::PlayClick();
      dressUpOver();
      showBlackScreen();
      break;
    default:
      break;
  }
}

void GameManager::showBlackScreen() {
  if (MenuManager::instance) MenuManager::instance->ShowMenu(blackScreen);
}

void GameManager::loadClicked(bool t) {
  if (!waitsForChooser(t, Buttons::load)) navigate(Buttons::load);
}

void GameManager::backDressUpClicked(bool t) {
  if (!waitsForChooser(t, Buttons::backdressup)) navigate(Buttons::backdressup);
}

void GameManager::nextDressUpClicked(bool t) {
  if (!waitsForChooser(t, Buttons::nextdressup)) navigate(Buttons::nextdressup);
}

void GameManager::nextMainClicked(bool t) {
  if (t && navigationWaits()) return;
  if (t && BodyChoices::triedOnPreview(oldFlag)) {
    // Skin tone and make-up never wait for a purchase: close, copy and go at once.
    if (MenuManager::instance) MenuManager::instance->PlayStopAnimationChangeMenu();
    buttonClicked(static_cast<int>(oldFlag));
    mainOver();
    showBlackScreen();
    return;
  }
  if (waitsForChooser(t, Buttons::nextmain)) {
    // The old hair reaches the dress-up stage now; the pending navigation copies again.
    mainOver();
    return;
  }
  navigate(Buttons::nextmain);
}
