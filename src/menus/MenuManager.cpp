#include "menus/MenuManager.h"

#include "menus/Menu.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<MenuManager> kMenuManager("MenuManager", [](auto& c) {
  c.field("CurrentMenu", &MenuManager::CurrentMenu);
  c.op("ShowMenu", &MenuManager::ShowMenu);
  c.op("ShowLoadMenu", &MenuManager::ShowLoadMenu);
  c.op("ExitLoadMenu", &MenuManager::ExitLoadMenu);
  c.op("PlayOpenAnimation", &MenuManager::PlayOpenAnimation);
  c.op("PlayStopAnimation", &MenuManager::PlayStopAnimation);
  c.op("PlayOpenInAnimation", &MenuManager::PlayOpenInAnimation);
  c.op("PlayStopInAnimation", &MenuManager::PlayStopInAnimation);
  c.op("PlayStopAnimationChangeMenu", &MenuManager::PlayStopAnimationChangeMenu);
});

void closeAndHide(Menu* menu) {
  if (!menu) return;
  menu->setIsOpen(false);
  menu->node().setActive(false);
}

void closeAndHide(platform::Animator*& slot) {
  if (!slot) return;
  slot->setBool("IsOpen", false);
  slot->node().setActive(false);
  slot = nullptr;
}

}  // namespace

MenuManager* MenuManager::instance = nullptr;

void MenuManager::open(Menu* menu) {
  CurrentMenu = menu;
  if (!menu) return;
  menu->node().setActive(true);
  menu->setIsOpen(true);
}

void MenuManager::ShowMenu(Menu* menu) {
  closeAndHide(CurrentMenu);
  open(menu);
}

void MenuManager::ShowLoadMenu(Menu* menu) {
  if (CurrentMenu) {
    CurrentMenu->setIsOpen(false);
    platform::debugLog("Prijava " + CurrentMenu->node().name());
  }
  oldMenu = CurrentMenu;
  open(menu);
}

void MenuManager::ExitLoadMenu() {
  closeAndHide(CurrentMenu);
  platform::debugLog("Odjava" + (oldMenu ? oldMenu->node().name() : std::string()));
  open(oldMenu);
  oldMenu = nullptr;
}

void MenuManager::prepareOpening(platform::Animator* animator) const {
  platform::debugLog("Animator " + animator->node().name());
  if (openObject) platform::debugLog("Animator " + openObject->node().name());
  if (!animator->node().activeSelf()) animator->node().setActive(true);
}

void MenuManager::PlayOpenAnimation(platform::Animator* animator) {
  if (!animator) return;
  prepareOpening(animator);
  if (openObject == animator) {
    PlayStopAnimation(openObject);
    return;
  }
  if (openObject) PlayStopAnimation(openObject);
  animator->setBool("IsOpen", true);
  openObject = animator;
}

void MenuManager::PlayStopAnimation(platform::Animator* animator) {
  if (!animator) return;
  openObject = nullptr;
  animator->setBool("IsOpen", false);
  startTask("WaitForAnimation", WaitForAnimation(animator));
}

void MenuManager::PlayOpenInAnimation(platform::Animator* animator) {
  if (!animator) return;
  prepareOpening(animator);
  if (temp == animator) {
    PlayStopInAnimation(temp);
    return;
  }
  animator->setBool("IsOpen", true);
  temp = animator;
}

void MenuManager::PlayStopInAnimation(platform::Animator* animator) {
  if (!animator) return;
  animator->setBool("IsOpen", false);
  temp = nullptr;
  startTask("WaitForAnimation", WaitForAnimation(animator));
}

void MenuManager::PlayStopAnimationChangeMenu() {
  closeAndHide(openObject);
  closeAndHide(temp);
}

platform::Task MenuManager::WaitForAnimation(platform::Animator* animator) {
  co_await platform::waitSeconds(1);
  animator->node().setActive(false);
}

void MenuManager::awake() { instance = this; }

void MenuManager::start() { ShowMenu(CurrentMenu); }

void MenuManager::onDestroy() {
  if (instance == this) instance = nullptr;
}
