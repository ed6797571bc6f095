#include "editor/UndoRedo.h"

#include <nlohmann/json.hpp>

#include "editor/GameManager.h"
#include "editor/ObjectContainer.h"
#include "editor/ScreenAtRest.h"
#include "editor/Shortcut.h"
#include "menus/AudioManager.h"
#include "menus/Menu.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Button.h"

namespace {

const platform::Registration<UndoRedo> kUndoRedo("UndoRedo", [](auto& c) {
  c.field("undoButtons", &UndoRedo::undoButtons);
  c.field("redoButtons", &UndoRedo::redoButtons);
  c.field("screens", &UndoRedo::screens);
  c.op("undo", &UndoRedo::undo);
  c.op("redo", &UndoRedo::redo);
  c.op("clearHistory", &UndoRedo::clearHistory);
});

constexpr int kKeyY = 'y', kKeyZ = 'z';

// Shown while no chooser is open (an open panel covers them); reacting, and so not faded,
// only with a step to take and at rest.
void setButtons(const std::vector<platform::Button*>& buttons, bool shown, bool hasStep, bool atRest) {
  for (platform::Button* button : buttons) {
    if (!button) continue;
    if (button->node().activeSelf() != shown) button->node().setActive(shown);
    button->setInteractable(hasStep && atRest);
  }
}

}  // namespace

bool UndoRedo::atRest() const { return ObjectContainer::instance && screenAtRest(screens); }

void UndoRedo::settle() {
  if (atRest() && history_.record(wornlayers::capture(*ObjectContainer::instance)))
    platform::debugLog("Undo: step " + std::to_string(history_.undoSteps()) + " recorded");
}

void UndoRedo::undo() {
  settle();
  if (!atRest() || !history_.canUndo()) return;
  AudioManager::PlayClick();
  putOn(history_.undo());
}

void UndoRedo::redo() {
  settle();
  if (!atRest() || !history_.canRedo()) return;
  AudioManager::PlayClick();
  putOn(history_.redo());
}

// The dress-up stage's body, hands, make-up and hair follow the main stage's, as moving on
// to dress-up would copy them, so a step of either screen shows on the one in front.
void UndoRedo::putOn(const wornlayers::Look* look) {
  if (!look) return;
  wornlayers::putOn(*ObjectContainer::instance, *look);
  if (GameManager::instance) GameManager::instance->mainOver();
  platform::debugLog("Undo: at step " + std::to_string(history_.undoSteps()) + ", " +
                     std::to_string(history_.redoSteps()) + " to redo");
}

void UndoRedo::clearHistory() {
  history_.clear();
  platform::debugLog("Undo: a new design, the history is cleared");
}

void UndoRedo::update() {
  settle();
  if (atRest() && ctrlShortcut(kKeyZ, false)) undo();
  if (atRest() && (ctrlShortcut(kKeyZ, true) || ctrlShortcut(kKeyY, false))) redo();
  showButtons();
}

void UndoRedo::showButtons() {
  const GameManager* editor = GameManager::instance;
  const bool shown = editor && editor->openChooser() == Buttons::closed;
  const bool rest = atRest();
  setButtons(undoButtons, shown, history_.canUndo(), rest);
  setButtons(redoButtons, shown, history_.canRedo(), rest);
}

void UndoRedo::dumpState(nlohmann::json& out) const {
  out["undoSteps"] = history_.undoSteps();
  out["redoSteps"] = history_.redoSteps();
}
