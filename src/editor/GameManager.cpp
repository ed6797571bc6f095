#include "editor/GameManager.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "bridge/Input.h"
#include "bridge/TarvaneCMS.h"
#include "editor/BackStrip.h"
#include "editor/Body.h"
#include "editor/Categories.h"
#include "editor/Layers.h"
#include "editor/LookKeeper.h"
#include "editor/ObjectContainer.h"
#include "editor/PurchaseDialog.h"
#include "menus/AudioManager.h"
#include "menus/Menu.h"
#include "menus/MenuManager.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/io/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Modal.h"

namespace {

using OC = ObjectContainer;
using platform::Node;

const platform::Registration<GameManager> kGameManager("GameManager", [](auto& c) {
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
constexpr double kHairHideSeconds = 1.11;
constexpr std::string_view kClearSpriteName = "clear_texture";

// The back piece that the back-layer carousel of shoes or veil holds for the centred item;
// null without that carousel, and the back layer then keeps what it shows.
const platform::Image* backPiece(const categories::Category& category) {
  BackStrip* strip = BackStrip::of(category.backCarousel);
  return strip ? strip->getBackImage() : nullptr;
}

// One layer copied onto another stage: sprite always, tint and second picture as marked.
enum class Second { none, spriteOnly, spriteAndTint };

void copyLayer(Node* to, const Node* from, bool tint, Second second) {
  if (!to || !from) return;
  layers::copySpriteAndTint(layers::imageOf(to), layers::imageOf(from), tint);
  if (second != Second::none)
    layers::copySpriteAndTint(layers::secondPicture(to), layers::secondPicture(from), second == Second::spriteAndTint);
}

// The body, hands and make-up follow the look from stage to stage without their tints (the
// make-up with its second picture); the categories' layers as their rows say.
void copyStage(const ObjectContainer& oc, Stage from, Stage to) {
  for (const auto& part : body::parts())
    copyLayer((oc.*part.stages).*to, (oc.*part.stages).*from, false, part.makeUp ? Second::spriteOnly : Second::none);
  for (const auto& c : categories::all()) {
    copyLayer(oc.front(c).*to, oc.front(c).*from, c.tint, c.secondPicture ? Second::spriteAndTint : Second::none);
    copyLayer(oc.back(c).*to, oc.back(c).*from, c.tint, Second::none);
  }
}

// A layer given the clear picture, with its second picture when `second`.
void clearLayer(const Node* layer, bool second, const platform::Sprite& clear) {
  layers::setSprite(layer, clear);
  if (second) layers::setSecondSprite(layer, clear);
}

void clearCategory(const ObjectContainer& oc, const categories::Category& c, Stage stage,
                   const platform::Sprite& clear) {
  clearLayer(oc.front(c).*stage, c.secondPicture, clear);
  clearLayer(oc.back(c).*stage, false, clear);
}

const StageLayers& hairLayers(const ObjectContainer& oc) { return oc.front(*categories::ofButton(Buttons::hair)); }

bool owned(const std::string& key) { return platform::engine().store().hasKey(key); }

}  // namespace

GameManager* GameManager::instance = nullptr;

// ---- lifecycle

void GameManager::awake() { instance = this; }

void GameManager::onDestroy() {
  if (instance == this) instance = nullptr;
}

void GameManager::start() {
  startRecord_ = MyType{};
  dataToSet = &startRecord_;
  askToBuy = false;
  objectContainer = ObjectContainer::instance;
  if (objectContainer) layers::show(objectContainer->makeUp.main, false);
  oldFlag = Buttons::closed;
  current = Buttons::closed;
  makeUpimages = layers::childImages(makeUpContent);
  layers::makeUpPictures(makeUpimages);
}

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
  return !top || top->node().getComponent<Menu>() || (exit && &top->node() == &exit->node());
}

void GameManager::dumpState(nlohmann::json& out) const {
  out["oldFlag"] = buttonName(oldFlag);
  out["current"] = buttonName(current);
  out["frame"] = frame;
  out["askToBuy"] = askToBuy;
  out["cancelingScroll"] = cancelingScroll;
  out["pendingItem"] = dataToSet ? dataToSet->itemKey() : "";
}

// ---- category buttons and editor state

void GameManager::buttonClicked(int value) {
  const auto pressed = static_cast<Buttons>(value);
  changeInteraction(false);
  AudioManager::PlayClick();
  platform::debugLog(buttonName(pressed));
  if (oldFlag == Buttons::closed) {
    setContainerFalse(pressed);
    oldFlag = pressed;
    if (pressed != Buttons::closed) {
      showResetButtons(false);
      if (!triedOnPreview(pressed)) showCancelButtons(true);
    }
  } else if (pressed == oldFlag) {
    showResetButtons(true);
    showCancelButtons(false);
    confirmChooser(pressed);
    oldFlag = Buttons::closed;
  } else {
    const Buttons old = oldFlag;
    leaveChooser(old, pressed);
    setContainerFalse(pressed);
    showResetButtons(false);
    if (old == Buttons::hair) showCancelButtons(false);
    oldFlag = pressed;
  }
  startTask("WaitForEnablingButtons", WaitForEnablingButtons());
}

void GameManager::confirmChooser(Buttons value) {
  if (value == Buttons::skintone) {
    showMainButtons();
    layers::show(objectContainer->girl.preview, false);
    layers::show(objectContainer->hands.preview, false);
    setSkinToneReal();
  } else if (value == Buttons::makeup) {
    showMainButtons();
    clearMakeUpPreview();
  } else if (const auto* category = categories::ofButton(value)) {
    confirmCategory(*category, *dataToSet);
  }
}

void GameManager::confirmCategory(const categories::Category& category, MyType& record) {
  checkDataForBuy(record);
  showWorn(category);
}

void GameManager::showWorn(const categories::Category& category) {
  layers::show(objectContainer->wornOn(category), true);
  layers::show(objectContainer->back(category).dressUp, true);
}

void GameManager::leaveChooser(Buttons old, Buttons value) {
  if (old == Buttons::skintone) {
    if (value != Buttons::makeup) {
      showMainButtons();
      checkDataForBuy(*dataToSet);
    }
    setSkinToneReal();
    return;
  }
  if (old == Buttons::makeup) {
    if (value != Buttons::skintone) showMainButtons();
    clearMakeUpPreview();
    return;
  }
  const auto* category = categories::ofButton(old);
  if (!category) return;
  // A dress and a top or bottom exclude each other: switching between them confirms nothing.
  if (const auto* next = categories::ofButton(value); next && categories::exclusive(*category, *next)) return;
  // The hair shows again only when its chooser is confirmed.
  const bool showsWhenLeft = old != Buttons::hair;
  if (showsWhenLeft && category->showsBeforeConfirming) showWorn(*category);
  checkDataForBuy(*dataToSet);
  if (showsWhenLeft && !category->showsBeforeConfirming) showWorn(*category);
}

void GameManager::setContainerFalse(Buttons i) {
  if (i == Buttons::skintone) {
    layers::show(loadButton, false);
    layers::show(resetButton, false);
    layers::show(hairLayers(*objectContainer).main, true);
    layers::show(objectContainer->girl.preview, true);
    layers::show(objectContainer->hands.preview, true);
  } else if (i == Buttons::makeup) {
    layers::show(loadButton, false);
    layers::show(resetButton, false);
    layers::show(hairLayers(*objectContainer).main, true);
    layers::show(objectContainer->makeUp.preview, true);
    checkMakeUpLock();
  } else if (i == Buttons::hair) {
    startTask("WaitForHair", WaitForHair());
  } else if (const auto* category = categories::ofButton(i)) {
    layers::show(objectContainer->wornOn(*category), false);
    layers::show(objectContainer->back(*category).dressUp, false);
    for (const auto* excluded : categories::excludedBy(*category))
      layers::show(objectContainer->front(*excluded).dressUp, false);
  }
}

void GameManager::cancelChooser() { buttonClicked(static_cast<int>(oldFlag)); }

void GameManager::cancelScroll() {
  cancelingScroll = true;
  buttonClicked(static_cast<int>(oldFlag));
}

void GameManager::changeInteraction(bool t) {
  for (auto* button : listButtons)
    if (button) button->setInteractable(t);
}

platform::Task GameManager::WaitForEnablingButtons() {
  co_await platform::waitSeconds(kButtonLockSeconds);
  changeInteraction(true);
}

platform::Task GameManager::WaitForHair() {
  co_await platform::waitSeconds(kHairHideSeconds);
  // Once the hair chooser has been settled its hair is shown again; hiding it then would
  // leave the girl bald on the main screen.
  if (oldFlag == Buttons::hair) layers::show(hairLayers(*objectContainer).main, false);
}

void GameManager::ExitApp() {
  if (LookKeeper::live)
    LookKeeper::live->playerLeaves();
  else
    platform::engine().store().setInt("LastDesign", 0);
  if (auto* cms = TarvaneCMS::InstanceFor("StartCMSAction AppExit")) cms->StartCMSAction("AppExit");
}

void GameManager::showMainButtons() {
  layers::show(loadButton, true);
  layers::show(resetButton, true);
}

void GameManager::showResetButtons(bool shown) {
  layers::show(resetButton, shown);
  layers::show(resetButtonDressUp, shown);
}

void GameManager::showCancelButtons(bool shown) {
  layers::show(cancelScrollButton, shown);
  layers::show(cancelScrollButtonDressUp, shown);
}

// ---- applying a selection

// Only the open chooser's carousel is listened to: a panel still closing, or any other
// carousel that runs, hands over nothing.
void GameManager::setData(MyType& mt) {
  const categories::Category* open = categories::ofButton(oldFlag);
  if (open && open == mt.category) dataToSet = &mt;
}

void GameManager::checkDataForBuy(MyType& record) {
  if (owned(record.itemKey())) {
    cancelingScroll = false;
    applyItem(record);
    runPendingNavigation();
  } else if (cancelingScroll) {
    cancelingScroll = false;
    settleCancel();
  } else if (!record.objName.empty() && PurchaseDialog::live) {
    PurchaseDialog::live->buyFromScrollEnd(record);
  } else {
    // No carousel has handed an item over (or the record was just bought), or there is no
    // purchase dialog: nothing to sell, so the record settles like an owned one that changes
    // no layer.
    runPendingNavigation();
  }
}

// The item's front layer takes its sprite and tint, the layers it excludes lose their
// garment, then the second picture, then the back layer from the back-layer carousel.
void GameManager::applyItem(const MyType& record) {
  const categories::Category* category = record.category;
  if (!category || !record.image) return;
  const ObjectContainer& oc = *objectContainer;
  Node* front = oc.wornOn(*category);
  layers::copySpriteAndTint(layers::imageOf(front), record.image);
  for (const auto* excluded : categories::excludedBy(*category)) empty(oc.front(*excluded).dressUp);
  if (category->secondPicture) {
    platform::Image* itemSecond = layers::secondPicture(&record.image->node());
    if (itemSecond)
      layers::copySpriteAndTint(layers::secondPicture(front), itemSecond);
    else
      layers::setSecondSprite(front, layers::clearPicture());
  }
  if (category->hasBack()) layers::copySpriteAndTint(layers::imageOf(oc.back(*category).dressUp), backPiece(*category));
}

void GameManager::runPendingNavigation() {
  // While the chooser is being settled for it, the navigation runs once the settling returns
  // (waitsForChooser), never from inside it.
  if (pendingNavigation() == PendingNavigation::chooserSettling) return;
  const Buttons waiting = current;
  current = Buttons::closed;
  navigate(waiting);
}

void GameManager::navigate(Buttons navigation) {
  switch (navigation) {
    case Buttons::load:
      AudioManager::PlayClick();
      if (MenuManager::instance) MenuManager::instance->ShowLoadMenu(load);
      break;
    case Buttons::nextmain:
      AudioManager::PlayClick();
      mainOver();
      showBlackScreen();
      break;
    case Buttons::backdressup:
      AudioManager::PlayClick();
      showBlackScreen();
      break;
    case Buttons::nextdressup:
      AudioManager::PlayClick();
      dressUpOver();
      showBlackScreen();
      break;
    default:
      break;
  }
}

void GameManager::settleCancel() {
  const ObjectContainer& oc = *objectContainer;
  const categories::Category& dresses = *categories::ofButton(Buttons::dresses);
  const platform::Image* dress = layers::imageOf(oc.front(dresses).dressUp);
  const bool noDress = dress && dress->spriteName() == kClearSpriteName;
  for (const auto* excluded : categories::excludedBy(dresses)) layers::show(oc.front(*excluded).dressUp, noDress);
  if (!noDress) layers::show(oc.front(dresses).dressUp, true);
}

void GameManager::buyData() {
  AudioManager::PlayClick();
  checkDataForBuy(*dataToSet);
}

void GameManager::setMakeUp(platform::Image* im) {
  AudioManager::PlayClick();
  Node* preview = objectContainer ? objectContainer->makeUp.preview : nullptr;
  if (!preview || !im) return;
  layers::setSprite(preview, im->sprite());
  const platform::Image* second = layers::secondPicture(&im->node());
  layers::setSecondSprite(preview, second ? second->sprite() : layers::clearPicture());
  if (owned(layers::itemKey(*im))) {
    askToBuy = false;
    setMakeUpReal();
  } else {
    askToBuy = true;
    if (PurchaseDialog::live)
      PurchaseDialog::live->askForBuyAll(im->spriteName(), platform::toColorString(im->color()));
  }
}

void GameManager::setMakeUpReal() {
  const ObjectContainer& oc = *objectContainer;
  layers::setSprite(oc.makeUp.main, layers::spriteOf(oc.makeUp.preview));
  const platform::Image* previewSecond = layers::secondPicture(oc.makeUp.preview);
  layers::setSecondSprite(oc.makeUp.main, previewSecond ? previewSecond->sprite() : platform::Sprite());
  layers::show(oc.makeUp.main, true);
}

void GameManager::clearMakeUpPreview() {
  Node* preview = objectContainer ? objectContainer->makeUp.preview : nullptr;
  if (!preview) return;
  layers::setSprite(preview, layers::clearPicture());
  layers::setSecondSprite(preview, layers::clearPicture());
}

void GameManager::checkMakeUpLock() {
  for (auto* picture : makeUpimages) {
    if (!picture || !owned(layers::itemKey(*picture))) continue;
    platform::debugLog(picture->spriteName());
    Node* parent = picture->node().parent();
    layers::show(parent ? parent->child("Lock") : nullptr, false);
  }
}

void GameManager::setSkinTone(platform::Image* im) {
  if (objectContainer && objectContainer->girl.preview && im)
    layers::setSprite(objectContainer->girl.preview, im->sprite());
}

void GameManager::setSkinToneHands(platform::Image* im) {
  if (objectContainer && objectContainer->hands.preview && im)
    layers::setSprite(objectContainer->hands.preview, im->sprite());
}

void GameManager::setSkinToneReal() {
  const ObjectContainer& oc = *objectContainer;
  if (oc.girl.main) layers::setSprite(oc.girl.main, layers::spriteOf(oc.girl.preview));
  if (oc.hands.main) layers::setSprite(oc.hands.main, layers::spriteOf(oc.hands.preview));
}

// ---- phase transitions and clearing

GameManager::PendingNavigation GameManager::pendingNavigation() const {
  if (current == Buttons::closed) return PendingNavigation::none;
  if (settlingChooser_) return PendingNavigation::chooserSettling;
  return PurchaseDialog::isDeciding() ? PendingNavigation::purchaseDeciding : PendingNavigation::settled;
}

bool GameManager::navigationWaits() const { return pendingNavigation() == PendingNavigation::purchaseDeciding; }

bool GameManager::waitsForChooser(bool t, Buttons navigation) {
  if (t && navigationWaits()) return true;  // one navigation waits for the purchase dialog already
  if (t && MenuManager::instance) MenuManager::instance->PlayStopAnimationChangeMenu();
  if (!t || oldFlag == Buttons::closed) {
    current = Buttons::closed;  // this navigation runs now
    return false;
  }
  current = navigation;
  settlingChooser_ = true;
  buttonClicked(static_cast<int>(oldFlag));
  settlingChooser_ = false;
  // Settled (an owned or empty record confirmed, or a cancel on a locked item): it runs now;
  // a locked item's purchase dialog keeps it waiting until the player decides.
  if (pendingNavigation() == PendingNavigation::settled) runPendingNavigation();
  return true;
}

void GameManager::showBlackScreen() {
  if (MenuManager::instance) MenuManager::instance->ShowMenu(blackScreen);
}

void GameManager::loadClicked(bool t) {
  if (!waitsForChooser(t, Buttons::load)) navigate(Buttons::load);
}

void GameManager::backDressUpClicked(bool t) {
  if (!waitsForChooser(t, Buttons::backdressup)) navigate(Buttons::backdressup);
}

void GameManager::nextDressUpClicked(bool t) {
  if (!waitsForChooser(t, Buttons::nextdressup)) navigate(Buttons::nextdressup);
}

void GameManager::nextMainClicked(bool t) {
  if (t && navigationWaits()) return;
  if (t && triedOnPreview(oldFlag)) {
    // Skin tone and make-up never wait for a purchase: close, copy and go at once.
    if (MenuManager::instance) MenuManager::instance->PlayStopAnimationChangeMenu();
    buttonClicked(static_cast<int>(oldFlag));
    mainOver();
    showBlackScreen();
    return;
  }
  if (waitsForChooser(t, Buttons::nextmain)) {
    // The old hair reaches the dress-up stage now; the pending navigation copies again.
    mainOver();
    return;
  }
  navigate(Buttons::nextmain);
}

void GameManager::mainOver() { copyStage(*objectContainer, &StageLayers::main, &StageLayers::dressUp); }

void GameManager::dressUpOver() { copyStage(*objectContainer, &StageLayers::dressUp, &StageLayers::capture); }

void GameManager::resetMain() {
  const ObjectContainer& oc = *objectContainer;
  layers::setSprite(oc.hands.main, handDefault);
  layers::setSprite(oc.girl.main, girlDefault);
  layers::setSprite(oc.hands.preview, handDefault);
  layers::setSprite(oc.girl.preview, girlDefault);
  layers::setSprite(oc.makeUp.main, makeUpDefault);
  layers::setSecondSprite(oc.makeUp.main, makeUpDefault);
  layers::setSprite(hairLayers(oc).main, hairDefault);
  if (auto* hair = layers::imageOf(hairLayers(oc).main)) hair->setColor(platform::kWhite);
}

void GameManager::resetDressUp() {
  for (const auto& c : categories::all())
    if (c.phase == categories::Phase::dressUp)
      clearCategory(*objectContainer, c, &StageLayers::dressUp, layers::clearPicture());
}

void GameManager::ClearDressUp() {
  const ObjectContainer& oc = *objectContainer;
  const platform::Sprite& clear = layers::clearPicture();
  layers::setSprite(oc.hands.dressUp, clear);
  layers::setSprite(oc.girl.dressUp, clear);
  layers::setSprite(oc.makeUp.dressUp, clear);
  layers::setSecondSprite(oc.makeUp.main, clear);
  layers::setSprite(hairLayers(oc).dressUp, clear);
  resetDressUp();
}

void GameManager::ClearCapture() {
  auto& files = platform::engine().files();
  if (files.exists("temp.png")) files.remove("temp.png");
  const platform::Sprite& clear = layers::clearCapturePicture();
  for (const auto& part : body::parts()) clearLayer((objectContainer->*part.stages).capture, part.makeUp, clear);
  // The veil of the capture stage is emptied with the dress-up stage's clear picture.
  for (const auto& c : categories::all())
    clearCategory(*objectContainer, c, &StageLayers::capture,
                  c.button == Buttons::veil ? layers::clearPicture() : clear);
  resetMain();
}

void GameManager::FrameOn(bool t) { frame = t; }

void GameManager::toggleCapture(Node* gm) {
  if (!gm) return;
  if (gm->activeInHierarchy()) {
    gm->setActive(false);
  } else if (!frame) {
    gm->setActive(true);
    frame = true;
  } else {
    frame = false;
  }
}

void GameManager::empty(Node* layer) {
  layers::setSprite(layer, layers::clearPicture());
  layers::setSecondSprite(layer, layers::clearPicture());
}
