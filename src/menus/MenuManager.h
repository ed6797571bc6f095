#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Animator;
}
class Menu;

// Switches the full-screen menus and tracks the open popup. For now the operations the
// editor uses; panels, scene loading and particles come with the menus.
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
  void PlayOpenInAnimation(platform::Animator* animator);   // opens a popup; the tracked one closes instead
  void PlayStopInAnimation(platform::Animator* animator);   // closes a popup; its node hides 1 s later
  void PlayStopAnimationChangeMenu();       // closes and hides the open panel and popup at once

  void awake() override;                    // instance := this
  void start() override;                    // shows the first menu
  void onDestroy() override;                // forgets the instance if it is this one

 private:
  void open(Menu* menu);                    // makes it current, shows it, sets its IsOpen
  void logOpening(const platform::Animator* animator) const;
  platform::Task WaitForAnimation(platform::Animator* animator);   // 1 s, then hides its node
};
