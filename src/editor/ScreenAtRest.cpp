/*
 * Answers whether the editor is idle, reading the shared instances afresh at each call and
 * changing nothing. screenAtRest() builds on editorAtRest() and adds the menu, the input override
 * and the topmost modal.
 */
#include "editor/ScreenAtRest.h"

#include <algorithm>

#include "bridge/Input.h"
#include "editor/GameManager.h"
#include "editor/PurchaseDialog.h"
#include "menus/Menu.h"
#include "menus/MenuManager.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Modal.h"

bool editorAtRest() {
  const GameManager* editor = GameManager::instance;
  // Without an editor the answer is no, not yes.
  if (!editor || editor->openChooser() != Buttons::closed || editor->current() != Buttons::closed) return false;
  return !PurchaseDialog::isDeciding();
}

bool screenAtRest(const std::vector<Menu*>& screens) {
  const MenuManager* menus = MenuManager::instance;
  if (!menus || !editorAtRest() || Input::overRideNeeded) return false;
  if (std::find(screens.begin(), screens.end(), menus->CurrentMenu) == screens.end()) return false;
  // The screens are full-screen modals themselves: only a popup over them takes the keys.
  const platform::Modal* top = platform::topModal(platform::engine().tree());
  // A Menu component on the top modal's node marks it as a screen; a modal without one is a popup.
  return !top || top->node().getComponent<Menu>();
}
