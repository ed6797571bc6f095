#pragma once

#include <cstddef>
#include <vector>

#include "editor/LookHistory.h"
#include "editor/WornLayers.h"
#include "platform/Forward.h"
#include "platform/scene/Component.h"

class Menu;

// Undo and redo of the look on the main and dress-up screens. Every change of what is worn
// that the editor comes to rest on (a chooser confirmed, a dice roll, a reset, a design put
// on) is one step, up to kSteps back. Going back and forth changes what is worn, never the
// coins or the items owned: a bought item taken off by undo stays bought. The buttons show
// while no chooser is open and react only at rest with a step to take; on a keyboard Ctrl+Z
// undoes, Ctrl+Shift+Z and Ctrl+Y redo. A new design starts a new history.
class UndoRedo : public platform::Component {
 public:
  static constexpr std::size_t kSteps = 100;

  std::vector<platform::Button*> undoButtons;  // one on each screen
  std::vector<platform::Button*> redoButtons;
  std::vector<Menu*> screens;  // the screens whose look is kept (main, dress-up)

  void undo();          // bound to the undo buttons
  void redo();          // bound to the redo buttons
  void clearHistory();  // bound to the capture screen's new design

  void update() override;                              // records the look at rest, the keys, the buttons' state
  void dumpState(nlohmann::json& out) const override;  // "undoSteps", "redoSteps"

 private:
  bool atRest() const;  // on a kept screen, no popup, no chooser, navigation or purchase under way
  void settle();        // the look at rest becomes a step when it changed
  void putOn(const wornlayers::Look* look);
  void showButtons();

  LookHistory<wornlayers::Look> history_{kSteps};
};
