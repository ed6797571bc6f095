#include "editor/Categories.h"
#include "editor/CategoryLayers.h"
#include "editor/GameManager.h"
#include "editor/Layers.h"
#include "editor/ObjectContainer.h"
#include "menus/AudioManager.h"
#include "platform/log/Log.h"

// The category buttons: a press opens a chooser, a second press confirms it, a press of
// another category's button leaves the open chooser for that one. What a chooser does to
// the layers comes from the category's row (CategoryLayers) or, for the girl herself, from
// BodyChoices.

namespace {

constexpr double kHairHideSeconds = 1.11;

}  // namespace

void GameManager::buttonClicked(int value) {
  const auto pressed = static_cast<Buttons>(value);
  changeInteraction(false);
  AudioManager::PlayClick();
  platform::debugLog(buttonName(pressed));
  if (oldFlag == Buttons::closed) {
    setContainerFalse(pressed);
    oldFlag = pressed;
    if (pressed != Buttons::closed) {
      showResetButtons(false);
      if (!BodyChoices::triedOnPreview(pressed)) showCancelButtons(true);
    }
  } else if (pressed == oldFlag) {
    showResetButtons(true);
    showCancelButtons(false);
    confirmChooser(pressed);
    oldFlag = Buttons::closed;
  } else {
    const Buttons old = oldFlag;
    leaveChooser(old, pressed);
    setContainerFalse(pressed);
    showResetButtons(false);
    // From the hair, the main screen's other choosers are tried on the preview: no cancel.
    if (old == Buttons::hair) showCancelButtons(false);
    oldFlag = pressed;
  }
  startTask("WaitForEnablingButtons", WaitForEnablingButtons());
}

void GameManager::setContainerFalse(Buttons i) {
  if (body_.open(i)) return;
  if (i == Buttons::hair) {
    startTask("WaitForHair", WaitForHair());
  } else if (const auto* category = categories::ofButton(i)) {
    categorylayers::hideWhileChoosing(*objectContainer, *category);
  }
}

platform::Task GameManager::WaitForHair() {
  co_await platform::waitSeconds(kHairHideSeconds);
  // Once the hair chooser has been settled its hair is shown again; hiding it then would
  // leave the girl bald on the main screen.
  if (oldFlag == Buttons::hair) body_.hideMainHair();
}

void GameManager::confirmChooser(Buttons value) {
  if (body_.confirm(value)) return;
  if (const auto* category = categories::ofButton(value)) confirmCategory(*category, *dataToSet);
}

void GameManager::confirmCategory(const categories::Category& category, MyType& record) {
  checkDataForBuy(record);
  categorylayers::showWorn(*objectContainer, category);
}

void GameManager::leaveChooser(Buttons old, Buttons value) {
  if (body_.leave(old, value, [this] { checkDataForBuy(*dataToSet); })) return;
  const auto* category = categories::ofButton(old);
  if (!category) return;
  // A dress and a top or bottom exclude each other: switching between them confirms nothing.
  if (const auto* next = categories::ofButton(value); next && categories::exclusive(*category, *next)) return;
  const bool shows = BodyChoices::showsWhenLeft(old);
  if (shows && category->showsBeforeConfirming) categorylayers::showWorn(*objectContainer, *category);
  checkDataForBuy(*dataToSet);
  if (shows && !category->showsBeforeConfirming) categorylayers::showWorn(*objectContainer, *category);
}

void GameManager::cancelChooser() { buttonClicked(static_cast<int>(oldFlag)); }

void GameManager::cancelScroll() {
  cancelingScroll = true;
  buttonClicked(static_cast<int>(oldFlag));
}

void GameManager::showResetButtons(bool shown) {
  layers::show(resetButton, shown);
  layers::show(resetButtonDressUp, shown);
}

void GameManager::showCancelButtons(bool shown) {
  layers::show(cancelScrollButton, shown);
  layers::show(cancelScrollButtonDressUp, shown);
}
