/*
 * Ties the editor to the scene: it registers the fields and operations that scene data refers to
 * by name, publishes the live instance and prepares a fresh state in start. From then on update
 * watches the back key, while the bound operations run when the scene calls them. Skin tone and
 * make-up calls pass straight on to body_, which start must have set up first.
 */
#include "editor/GameManager.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "bridge/Input.h"
#include "bridge/TarvaneCMS.h"
#include "editor/Categories.h"
#include "editor/LookKeeper.h"
#include "editor/ObjectContainer.h"
#include "menus/Menu.h"
#include "menus/MenuManager.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Modal.h"

// The scene-facing part of the editor: its fields and bound operations, its life in the
// scene, the button lock and the back key. The operations live by concept in
// GameManagerChoosers.cpp, GameManagerSelection.cpp, GameManagerNavigation.cpp and
// GameManagerStages.cpp.

namespace {

const platform::Registration<GameManager> kGameManager("GameManager", [](auto& c) {
  // The quoted names are what scene data uses, so changing one means changing the scenes that
  // mention it; the C++ member may be renamed freely.
  c.field("girlDefault", &GameManager::girlDefault);
  c.field("handDefault", &GameManager::handDefault);
  c.field("hairDefault", &GameManager::hairDefault);
  c.field("makeUpDefault", &GameManager::makeUpDefault);
  c.field("loadButton", &GameManager::loadButton);
  c.field("resetButton", &GameManager::resetButton);
  c.field("resetButtonDressUp", &GameManager::resetButtonDressUp);
  c.field("cancelScrollButton", &GameManager::cancelScrollButton);
  c.field("cancelScrollButtonDressUp", &GameManager::cancelScrollButtonDressUp);
  c.field("makeUpContent", &GameManager::makeUpContent);
  c.field("load", &GameManager::load);
  c.field("exit", &GameManager::exit);
  c.field("blackScreen", &GameManager::blackScreen);
  c.field("listButtons", &GameManager::listButtons);
  c.op("buttonClicked", &GameManager::buttonClicked);
  // Lets a scene name the chooser instead of giving its number: "Shoes" becomes 16 and "makeup"
  // becomes 3. A navigation has no such name and yields no value.
  c.namedValues(
      [](std::string_view name) -> std::optional<int> {
        const auto chooser = categories::chooserNamed(name);
        return chooser ? std::optional<int>(static_cast<int>(*chooser)) : std::nullopt;
      },
      categories::kChooserNames);
  c.op("cancelChooser", &GameManager::cancelChooser);
  c.op("cancelScroll", &GameManager::cancelScroll);
  c.op("changeInteraction", &GameManager::changeInteraction);
  c.op("ExitApp", &GameManager::ExitApp);
  c.op("buyData", &GameManager::buyData);
  c.op("setMakeUp", &GameManager::setMakeUp);
  c.op("setMakeUpReal", &GameManager::setMakeUpReal);
  c.op("clearMakeUpPreview", &GameManager::clearMakeUpPreview);
  c.op("checkMakeUpLock", &GameManager::checkMakeUpLock);
  c.op("setSkinTone", &GameManager::setSkinTone);
  c.op("setSkinToneHands", &GameManager::setSkinToneHands);
  c.op("setSkinToneReal", &GameManager::setSkinToneReal);
  c.op("loadClicked", &GameManager::loadClicked);
  c.op("nextMainClicked", &GameManager::nextMainClicked);
  c.op("backDressUpClicked", &GameManager::backDressUpClicked);
  c.op("nextDressUpClicked", &GameManager::nextDressUpClicked);
  c.op("mainOver", &GameManager::mainOver);
  c.op("dressUpOver", &GameManager::dressUpOver);
  c.op("resetMain", &GameManager::resetMain);
  c.op("resetDressUp", &GameManager::resetDressUp);
  c.op("ClearDressUp", &GameManager::ClearDressUp);
  c.op("ClearCapture", &GameManager::ClearCapture);
  c.op("FrameOn", &GameManager::FrameOn);
  c.op("toggleCapture", &GameManager::toggleCapture);
});

constexpr double kButtonLockSeconds = 1.1;

}  // namespace

GameManager* GameManager::instance = nullptr;

void GameManager::awake() { instance = this; }

void GameManager::onDestroy() {
  // If a newer editor has already registered itself, destroying the old one must not clear the
  // newer one's pointer.
  if (instance == this) instance = nullptr;
}

void GameManager::start() {
  startRecord_ = MyType{};
  // pendingRecord() dereferences this pointer unchecked, so it is aimed at an empty record until a
  // carousel hands over its own.
  dataToSet = &startRecord_;
  askToBuy = false;
  // Read before body_.start, which receives this pointer; the container must have published its
  // instance by now.
  objectContainer = ObjectContainer::instance;
  oldFlag = Buttons::closed;
  pending_.drop();
  body_.start(objectContainer, makeUpContent, loadButton, resetButton);
}

// The conditions run from cheap to binding: the key is taken last, once it is certain that the
// exit dialog will be played. When another popup is on top, the press is not taken here.
void GameManager::update() {
  // The walk for an open popup is made only in a frame whose back key is down.
  if (MenuManager::instance && Input::GetKeyDown(platform::kKeyEscape) && backKeyReachesExit() &&
      Input::TakeKeyDown(platform::kKeyEscape))
    MenuManager::instance->PlayOpenInAnimation(exit);
}

// Like the taps, the back key belongs to an open popup on top: the exit dialog would open
// out of sight under it, and the popup would stop being tracked.
bool GameManager::backKeyReachesExit() const {
  const platform::Modal* top = platform::topModal(platform::engine().tree());
  // The key gets through in three cases: no modal is open, the top one is a Menu screen, or the
  // top one is the exit dialog itself, so that a second press reaches it too.
  return !top || top->node().getComponent<Menu>() || (exit && &top->node() == &exit->node());
}

void GameManager::dumpState(nlohmann::json& out) const {
  out["oldFlag"] = buttonName(oldFlag);
  out["current"] = buttonName(current());
  out["frame"] = frame;
  out["askToBuy"] = askToBuy;
  out["cancelingScroll"] = cancelingScroll;
  // Guards against a dump made before start has set the record.
  out["pendingItem"] = dataToSet ? dataToSet->itemKey() : "";
}

void GameManager::changeInteraction(bool t) {
  // Empty entries of the scene's list are skipped.
  for (auto* button : listButtons)
    if (button) button->setInteractable(t);
}

// Only lifts the lock; the buttons are disabled elsewhere. The wait suspends this task and not the
// frame loop.
platform::Task GameManager::WaitForEnablingButtons() {
  co_await platform::waitSeconds(kButtonLockSeconds);
  changeInteraction(true);
}

// The stored state is settled before the content service hears of the exit. With a live LookKeeper
// the decision is left to it; otherwise "LastDesign" is set to 0 directly. Without a service
// instance the exit action is skipped.
void GameManager::ExitApp() {
  if (LookKeeper::live)
    LookKeeper::live->playerLeaves();
  else
    platform::engine().store().setInt("LastDesign", 0);
  if (auto* cms = TarvaneCMS::InstanceFor("StartCMSAction AppExit")) cms->StartCMSAction("AppExit");
}

// The skin tone and make-up choices are BodyChoices'.

void GameManager::setMakeUpReal() { body_.setMakeUpReal(); }
void GameManager::clearMakeUpPreview() { body_.clearMakeUpPreview(); }
void GameManager::checkMakeUpLock() { body_.checkMakeUpLock(); }
// body_ is a plain private member and not a component, so the scene reaches its operations through
// these forwarders.
void GameManager::setSkinTone(platform::Image* im) { body_.setSkinTone(im); }
void GameManager::setSkinToneHands(platform::Image* im) { body_.setSkinToneHands(im); }
void GameManager::setSkinToneReal() { body_.setSkinToneReal(); }
