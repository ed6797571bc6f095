#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Animator;
}
class Menu;

// Switches the full-screen menus and tracks the open panel and popup. For now the operations
// the editor and its screens use; scene loading and particles come with the menus.
class MenuManager : public platform::Component {
 public:
  static MenuManager* instance;             // the live manager; set when it is created

  Menu* CurrentMenu = nullptr;              // the menu on screen; set in the scene to the first menu
  platform::Animator* openObject = nullptr; // the one open panel, or none
  platform::Animator* temp = nullptr;       // the one tracked popup, or none
  Menu* oldMenu = nullptr;                  // the menu to return to from the load menu

  void ShowMenu(Menu* menu);                // closes and hides the current menu, opens `menu`
  void ShowLoadMenu(Menu* menu);            // closes the current menu (left shown), remembers it, opens `menu`
  void ExitLoadMenu();                      // closes and hides the load menu, back to the remembered one
  void PlayOpenAnimation(platform::Animator* animator);     // opens a panel, closing the open one; the open one closes instead
  void PlayStopAnimation(platform::Animator* animator);     // closes a panel; its node hides 1 s later
  void PlayOpenInAnimation(platform::Animator* animator);   // opens a popup; the tracked one closes instead
  void PlayStopInAnimation(platform::Animator* animator);   // closes a popup; its node hides 1 s later
  void PlayStopAnimationChangeMenu();       // closes and hides the open panel and popup at once

  void awake() override;                    // instance := this
  void start() override;                    // shows the first menu
  void onDestroy() override;                // forgets the instance if it is this one

 private:
  void open(Menu* menu);                    // makes it current, shows it, sets its IsOpen
  void prepareOpening(platform::Animator* animator) const;   // logs the opening and shows the node
  platform::Task WaitForAnimation(platform::Animator* animator);   // 1 s, then hides its node
};
