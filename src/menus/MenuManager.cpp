#include "menus/MenuManager.h"

#include <array>
#include <nlohmann/json.hpp>

#include "menus/Menu.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<MenuManager> kMenuManager("MenuManager", [](auto& c) {
  c.field("CurrentMenu", &MenuManager::CurrentMenu);
  c.field("disabledObjects", &MenuManager::disabledObjects);
  c.field("loadingParticles", &MenuManager::loadingParticles);
  c.field("mainParticles", &MenuManager::mainParticles);
  c.field("dressUpParticles", &MenuManager::dressUpParticles);
  c.field("captureParticles", &MenuManager::captureParticles);
  c.field("menuAnimator", &MenuManager::menuAnimator);
  c.op("ShowMenu", &MenuManager::ShowMenu);
  c.op("ShowLoadMenu", &MenuManager::ShowLoadMenu);
  c.op("ExitLoadMenu", &MenuManager::ExitLoadMenu);
  c.op("CloseMenu", &MenuManager::CloseMenu);
  c.op("ShowMenuMapBottom", &MenuManager::ShowMenuMapBottom);
  c.op("ShowMenuStory", &MenuManager::ShowMenuStory);
  c.op("PlayOpenAnimation", &MenuManager::PlayOpenAnimation);
  c.op("PlayStopAnimation", &MenuManager::PlayStopAnimation);
  c.op("PlayOpenInAnimation", &MenuManager::PlayOpenInAnimation);
  c.op("PlayStopInAnimation", &MenuManager::PlayStopInAnimation);
  c.op("PlayStopAnimationChangeMenu", &MenuManager::PlayStopAnimationChangeMenu);
  c.op("EnableObject", &MenuManager::EnableObject);
  c.op("DisableObject", &MenuManager::DisableObject);
  c.op("PlayAnimation", &MenuManager::PlayAnimation);
  c.op("LoadScene", &MenuManager::LoadScene);
  c.op("LoadSceneAsync", &MenuManager::LoadSceneAsync);
});

// The menus that own a particle set; any other menu leaves the particles as they are.
constexpr std::array<const char*, 4> kParticleMenus = {"MainCustomGirl", "MainDressUp", "DressCapture", "DressLoading"};

// Leaves CurrentMenu as it is; the callers replace it through open() right after.
void closeAndHide(Menu* menu) {
  if (!menu) return;
  menu->setIsOpen(false);
  menu->node().setActive(false);
}

// Takes the pointer by reference so that the field itself, openObject or temp, is emptied and no
// longer names a hidden node.
void closeAndHide(platform::Animator*& slot) {
  if (!slot) return;
  slot->setBool("IsOpen", false);
  slot->node().setActive(false);
  slot = nullptr;
}

// The first two entries of a set: the scene may list more, only two belong to the menu.
std::vector<platform::Node*> firstTwo(const std::vector<platform::Node*>& set) {
  // A set of five gives entries 0 and 1, a set of one gives just that one, and an empty set gives
  // none.
  return {set.begin(), set.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, set.size()))};
}

void forEachSystem(const std::vector<platform::Node*>& nodes, void (platform::ParticleSystem::*action)()) {
  for (platform::Node* n : nodes)
    if (auto* system = n ? n->getComponent<platform::ParticleSystem>() : nullptr) (system->*action)();
}

}  // namespace

MenuManager* MenuManager::instance = nullptr;

// ---- full-screen menus

void MenuManager::open(Menu* menu) {
  // Set before the null check, so opening null leaves the manager with no current menu.
  CurrentMenu = menu;
  if (!menu) return;
  menu->node().setActive(true);
  menu->setIsOpen(true);
}

void MenuManager::ShowMenu(Menu* menu) {
  closeAndHide(CurrentMenu);
  open(menu);
  ParticleManager();
  releaseLeftScreen(menu);
}

// A screen left behind gives its textures back at once rather than minutes later. Not while
// the black screen stands between two screens: the next one is not shown yet and needs much
// of what the last one drew (the girl); it is let go when the next screen comes.
void MenuManager::releaseLeftScreen(const Menu* shown) {
  if (!shown || shown->isBlackScreen()) return;
  if (platform::FrameDrawer* drawer = platform::engine().drawer()) drawer->releaseUnshown(platform::engine().tree());
}

void MenuManager::ShowLoadMenu(Menu* menu) {
  if (CurrentMenu) {
    CurrentMenu->setIsOpen(false);
    platform::debugLog("Prijava " + CurrentMenu->node().name());
  }
  // Must be saved before open() overwrites CurrentMenu.
  oldMenu = CurrentMenu;
  open(menu);
  ParticleManager();
}

void MenuManager::ExitLoadMenu() {
  closeAndHide(CurrentMenu);
  platform::debugLog("Odjava" + (oldMenu ? oldMenu->node().name() : std::string()));
  Menu* back = std::exchange(oldMenu, nullptr);
  open(back);
  ParticleManager();
  releaseLeftScreen(back);
}

void MenuManager::CloseMenu(Menu* menu) {
  if (menu) menu->setIsOpen(false);
}

Menu* MenuManager::menuAt(std::size_t index) const {
  // An index past the end, an empty entry and a node without a Menu all end as null, with the same
  // log line.
  Menu* menu =
      index < disabledObjects.size() && disabledObjects[index] ? disabledObjects[index]->getComponent<Menu>() : nullptr;
  if (!menu)
    platform::debugLog("MenuManager: disabledObjects[" + std::to_string(index) +
                       "] must be a node with a Menu; set it on the MenuManager in the scene");
  return menu;
}

void MenuManager::ShowMenuMapBottom() {
  Menu* target = menuAt(9);
  // Checked before the current menu is touched, so a wrong scene setup leaves the screen as it
  // was.
  if (!target) return;
  if (CurrentMenu) CurrentMenu->node().setActive(false);
  open(target);
}

void MenuManager::ShowMenuStory() {
  Menu* target = menuAt(10);
  if (!target) return;
  if (CurrentMenu) CurrentMenu->setIsOpen(false);
  CurrentMenu = target;
  target->node().setActive(true);
}

// ---- panels and popups

void MenuManager::prepareOpening(platform::Animator* animator) const {
  // Needs a non-null animator; both callers check that first.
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
  openPanel(animator);
  openObject = animator;
}

void MenuManager::PlayStopAnimation(platform::Animator* animator) {
  if (!animator) return;
  openObject = nullptr;
  closePanel(animator);
}

void MenuManager::PlayOpenInAnimation(platform::Animator* animator) {
  if (!animator) return;
  prepareOpening(animator);
  if (temp == animator) {
    PlayStopInAnimation(temp);
    return;
  }
  openPanel(animator);
  temp = animator;
}

// Closing a popup that is not the tracked one leaves the tracked one tracked: the daily
// reward's collect opens the continue prompt before the reward closes itself.
void MenuManager::PlayStopInAnimation(platform::Animator* animator) {
  if (!animator) return;
  closePanel(animator);
  if (temp == animator) temp = nullptr;
}

void MenuManager::PlayStopAnimationChangeMenu() {
  closeAndHide(openObject);
  closeAndHide(temp);
}

void MenuManager::openPanel(platform::Animator* animator) {
  ++changes_[animator];
  animator->setBool("IsOpen", true);
}

void MenuManager::closePanel(platform::Animator* animator) {
  animator->setBool("IsOpen", false);
  startTask("WaitForAnimation", WaitForAnimation(animator, ++changes_[animator]));
}

// A popup reopened within the second its closing takes would otherwise vanish while it is
// open: its node hidden under the player's eyes, still the tracked popup.
platform::Task MenuManager::WaitForAnimation(platform::Animator* animator, unsigned closing) {
  co_await platform::waitSeconds(1);
  if (changes_[animator] == closing) animator->node().setActive(false);
}

// ---- other

void MenuManager::EnableObject(platform::Node* node) {
  if (node && !node->activeSelf()) node->setActive(true);
}

void MenuManager::DisableObject(platform::Node* node) {
  if (node && node->activeSelf()) node->setActive(false);
}

void MenuManager::PlayAnimation(const std::string& stateName) {
  if (menuAnimator) menuAnimator->setTrigger(stateName);
}

namespace {

// Loading fails at once when no scene file has that name; says so in the game's words.
bool canLoad(const std::string& levelName) {
  if (levelName.empty()) {
    platform::debugLog("Can't load scene: Level name to set");
    return false;
  }
  try {
    // Called only to see whether it throws; the result is not used.
    platform::engine().loader().locate(levelName);
    return true;
  } catch (const std::exception& e) {
    platform::debugLog(std::string("Can't load scene: ") + e.what());
    return false;
  }
}

}  // namespace

void MenuManager::LoadScene(const std::string& levelName) {
  if (canLoad(levelName)) platform::engine().loadScene(levelName);
}

void MenuManager::LoadSceneAsync(const std::string& levelName) {
  // The handle is kept so that loadProgress() can follow the load; a name that cannot be loaded
  // leaves an earlier handle in place.
  if (canLoad(levelName)) load_ = platform::engine().loadSceneAsync(levelName);
}

void MenuManager::dumpSummary(nlohmann::json& top) const {
  auto name = [](const platform::Component* c) { return c ? nlohmann::json(c->node().name()) : nlohmann::json(); };
  top["menu"] = name(CurrentMenu);
  // A tracked popup counts only while its animator's flag is set; otherwise the entry is a JSON
  // null.
  top["popup"] = name(temp && temp->getBool("IsOpen") ? temp : nullptr);
}

float MenuManager::loadProgress() const { return load_ ? load_->progress() : 0.0f; }

void MenuManager::update() {
  // The engine switches to a finished load before the frame's updates and then lets go of
  // it; a load that is finished and held only here is one whose scene failed to build.
  if (!load_ || !load_->done() || load_.use_count() > 1) return;
  try {
    load_->take();
  } catch (const std::exception& e) {
    platform::debugLog(std::string("Can't load scene: ") + e.what());
  }
  // Dropping the handle makes the failure be reported once and puts loadProgress() back to 0.
  load_.reset();
}

platform::Task MenuManager::WaitForLoadScene() {
  co_await platform::waitSeconds(0.1);
  // Goes through the member, not straight to the engine, so that load_ is set and the loading bar
  // can move.
  LoadSceneAsync("GameScene");
}

// ---- particles

namespace {

// A name without a set gives an empty list, so nothing is played or stopped. An unset
// captureParticles gives a list holding one null, which forEachSystem skips.
std::vector<platform::Node*> particleSet(const MenuManager& m, std::string_view menuName) {
  if (menuName == "MainCustomGirl") return firstTwo(m.mainParticles);
  if (menuName == "MainDressUp") return firstTwo(m.dressUpParticles);
  if (menuName == "DressCapture") return {m.captureParticles};
  if (menuName == "DressLoading") return firstTwo(m.loadingParticles);
  return {};
}

std::string nameOf(const Menu* menu) { return menu ? menu->node().name() : std::string(); }

}  // namespace

void MenuManager::ParticleManager() {
  std::string current = nameOf(CurrentMenu);
  bool owned = std::find(kParticleMenus.begin(), kParticleMenus.end(), current) != kParticleMenus.end();
  // Opening "DressCapture" stops the sets of the other three menus and leaves its own alone; a
  // menu outside the list stops nothing.
  if (owned)
    for (const char* other : kParticleMenus)
      if (current != other) forEachSystem(particleSet(*this, other), &platform::ParticleSystem::stop);
  startTask("WaitForParticles", WaitForParticles());
}

platform::Task MenuManager::WaitForParticles() {
  co_await platform::waitSeconds(1.2);
  // The current menu is looked up after the wait, so if it changed meanwhile, the set of the newer
  // menu plays.
  forEachSystem(particleSet(*this, nameOf(CurrentMenu)), &platform::ParticleSystem::play);
}

// ---- lifecycle

void MenuManager::awake() {
  instance = this;
  Menu::moveOn = [this](Menu* next) { ShowMenu(next); };
  for (platform::Node* n : disabledObjects)
    if (n) n->setActive(false);
}

void MenuManager::start() {
  ShowMenu(CurrentMenu);
  if (platform::engine().tree().sceneName() == "Loading") startTask("WaitForLoadScene", WaitForLoadScene());
}

void MenuManager::onDestroy() {
  if (instance == this) {
    instance = nullptr;
    Menu::moveOn = nullptr;
  }
}
