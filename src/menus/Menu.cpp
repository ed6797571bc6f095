/*
 * Opens and closes a menu through the "IsOpen" flag of its animator, and offers scene bindings
 * operations that load scenes and hide nodes. A node named "BlackScreen" also runs a transition:
 * while it is open, update() starts a task that waits and then passes nextMenu to moveOn. awake()
 * finds the animator; without one a menu reads as closed and cannot be opened.
 */
#include "menus/Menu.h"

#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<Menu> kMenu("Menu", [](auto& c) {
  c.field("nextMenu", &Menu::nextMenu);
  c.op("setNextMenu", &Menu::setNextMenu);
  c.op("ResetObject", &Menu::ResetObject);
  c.op("LoadScene", &Menu::LoadScene);
  c.op("LoadSceneAsync", &Menu::LoadSceneAsync);
  c.op("DisableObject", &Menu::DisableObject);
  c.op("PlayDay", &Menu::PlayDay);
});

}  // namespace

bool Menu::IsOpen() const { return _animtor && _animtor->getBool("IsOpen"); }

void Menu::setIsOpen(bool open) {
  if (_animtor) _animtor->setBool("IsOpen", open);
}

void Menu::setNextMenu(Menu* m) { nextMenu = m; }

void Menu::ResetObject() { node().setActive(false); }

void Menu::LoadScene(const std::string& levelName) { platform::engine().loadScene(levelName); }

void Menu::LoadSceneAsync(const std::string& levelName) { platform::engine().loadSceneAsync(levelName); }

void Menu::DisableObject(const std::string& gameObjectName) {
  // findActive only returns nodes that are shown, so a hidden one is left as it is.
  if (platform::Node* found = platform::engine().tree().findActive(gameObjectName)) found->setActive(false);
}

void Menu::PlayDay() {
  if (dayMark) dayMark();
}

bool Menu::isBlackScreen() const { return node().name() == "BlackScreen"; }

void Menu::awake() {
  _animtor = node().getComponent<platform::Animator>();
  node().rect().setOffsets({0, 0}, {0, 0}, node().parentSize());
  // Starts closed, so that update() does not begin a transition at once.
  if (isBlackScreen()) setIsOpen(false);
}

void Menu::update() {
  if (isBlackScreen() && IsOpen()) startTask("WaitForTransition", WaitForTransition());
}

platform::Task Menu::WaitForTransition() {
  co_await platform::waitSeconds(0.5);
  // Both are read after the wait: a screen closed within the half second moves nowhere, and a
  // nextMenu set meanwhile is the one used.
  if (IsOpen() && moveOn) moveOn(nextMenu);
}
