#include "menus/Menu.h"

#include "menus/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<Menu> kMenu("Menu", [](auto& c) {
  c.field("nextMenu", &Menu::nextMenu);
  c.op("setNextMenu", &Menu::setNextMenu);
});

}  // namespace

bool Menu::IsOpen() const { return _animtor && _animtor->getBool("IsOpen"); }

void Menu::setIsOpen(bool open) {
  if (_animtor) _animtor->setBool("IsOpen", open);
}

void Menu::setNextMenu(Menu* m) { nextMenu = m; }

bool Menu::isBlackScreen() const { return node().name() == "BlackScreen"; }

void Menu::awake() {
  _animtor = node().getComponent<platform::Animator>();
  node().rect().setOffsets({0, 0}, {0, 0}, node().parentSize());
  if (isBlackScreen()) setIsOpen(false);
}

void Menu::update() {
  if (isBlackScreen() && IsOpen()) startTask("WaitForTransition", WaitForTransition());
}

platform::Task Menu::WaitForTransition() {
  co_await platform::waitSeconds(0.5);
  if (IsOpen() && MenuManager::instance) MenuManager::instance->ShowMenu(nextMenu);
}
