#include "editor/GameManager.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "bridge/Input.h"
#include "bridge/TarvaneCMS.h"
#include "carousels/ClothesBackground.h"
#include "carousels/ShoesBackground.h"
#include "designs/GirlClass.h"
#include "economy/CoinsManager.h"
#include "editor/Layers.h"
#include "editor/ObjectContainer.h"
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

namespace {

using OC = ObjectContainer;
using Layer = ObjectContainer::Layer;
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

// A carousel chooser: what opening it hides, what settling it shows again.
struct CarouselChooser {
  Buttons value;
  std::array<Layer, 3> hidden;         // hidden when the chooser opens
  std::array<Layer, 2> shown;          // shown again once settled, in this order
  bool showsWhenLeft;                  // leaving for another chooser shows `shown` too
  bool showsBeforeConfirmingWhenLeft;  // ... and does so before confirming
  std::array<Buttons, 2> exclusive;    // leaving for one of these confirms nothing and keeps the layers hidden
};

constexpr Buttons kNone = Buttons::closed;

// The hair chooser hides its layer later (WaitForHair) and shows it only on confirmation.
constexpr std::array<CarouselChooser, 13> kCarouselChoosers = {{
    {Buttons::hair, {}, {&OC::hairContainer}, false, false, {kNone, kNone}},
    {Buttons::belts, {&OC::beltsContainerDressUp}, {&OC::beltsContainerDressUp}, true, true, {kNone, kNone}},
    {Buttons::hairaccess,
     {&OC::hairAccessoriesContainerDressUp},
     {&OC::hairAccessoriesContainerDressUp},
     true,
     false,
     {kNone, kNone}},
    {Buttons::bracelets,
     {&OC::braceletsContainerDressUp},
     {&OC::braceletsContainerDressUp},
     true,
     false,
     {kNone, kNone}},
    {Buttons::earings, {&OC::earingsContainerDressUp}, {&OC::earingsContainerDressUp}, true, false, {kNone, kNone}},
    {Buttons::glasses, {&OC::glassesContainerDressUp}, {&OC::glassesContainerDressUp}, true, false, {kNone, kNone}},
    {Buttons::necklaces, {&OC::necklaceContainerDressUp}, {&OC::necklaceContainerDressUp}, true, false, {kNone, kNone}},
    {Buttons::dresses,
     {&OC::dressesContainerDressUp, &OC::tshirtContainerDressUp, &OC::bottomPartsContainerDressUp},
     {&OC::dressesContainerDressUp},
     true,
     true,
     {Buttons::tshirt, Buttons::bottom}},
    {Buttons::tshirt,
     {&OC::tshirtContainerDressUp, &OC::dressesContainerDressUp},
     {&OC::tshirtContainerDressUp},
     true,
     true,
     {Buttons::dresses, kNone}},
    {Buttons::bottom,
     {&OC::bottomPartsContainerDressUp, &OC::dressesContainerDressUp},
     {&OC::bottomPartsContainerDressUp},
     true,
     true,
     {Buttons::dresses, kNone}},
    {Buttons::shoes,
     {&OC::shoesContainerDressUp, &OC::shoesContainerBackDressUp},
     {&OC::shoesContainerDressUp, &OC::shoesContainerBackDressUp},
     true,
     false,
     {kNone, kNone}},
    {Buttons::purses, {&OC::pursesContainerDressUp}, {&OC::pursesContainerDressUp}, true, false, {kNone, kNone}},
    {Buttons::veil,
     {&OC::hairAccessories3FrontContainerDressUp, &OC::hairAccessories3BackContainerDressUp},
     {&OC::hairAccessories3FrontContainerDressUp, &OC::hairAccessories3BackContainerDressUp},
     true,
     false,
     {kNone, kNone}},
}};

const CarouselChooser* carouselChooser(Buttons value) {
  for (const auto& row : kCarouselChoosers)
    if (row.value == value) return &row;
  return nullptr;
}

// How an owned item of a category goes onto the stage: its front layer takes the item's
// sprite and tint, the emptied layers lose their garment (a dress excludes a top and a
// bottom), then the second picture, then the back layer from the back-layer carousel.
struct ApplyRow {
  std::string_view category;
  Layer front;
  std::array<Layer, 2> emptied;
  bool secondPicture;
  Layer back;
};

constexpr std::array<ApplyRow, 13> kApplyRows = {{
    {"HairstylePanel", &OC::hairContainer, {}, false, nullptr},
    {"BottomParts", &OC::bottomPartsContainerDressUp, {&OC::dressesContainerDressUp}, true, nullptr},
    {"Shoes", &OC::shoesContainerDressUp, {}, true, &OC::shoesContainerBackDressUp},
    {"Dresses",
     &OC::dressesContainerDressUp,
     {&OC::bottomPartsContainerDressUp, &OC::tshirtContainerDressUp},
     true,
     nullptr},
    {"Belts", &OC::beltsContainerDressUp, {}, true, nullptr},
    {"TShirt", &OC::tshirtContainerDressUp, {&OC::dressesContainerDressUp}, true, nullptr},
    {"Necklace", &OC::necklaceContainerDressUp, {}, true, nullptr},
    {"Glasses", &OC::glassesContainerDressUp, {}, true, nullptr},
    {"Purses", &OC::pursesContainerDressUp, {}, true, nullptr},
    {"Earings", &OC::earingsContainerDressUp, {}, true, nullptr},
    {"HairAccessories", &OC::hairAccessoriesContainerDressUp, {}, true, nullptr},
    {"Bracelets", &OC::braceletsContainerDressUp, {}, true, nullptr},
    {"HairAccessories3Front",
     &OC::hairAccessories3FrontContainerDressUp,
     {},
     true,
     &OC::hairAccessories3BackContainerDressUp},
}};

// The back piece that the back-layer carousel of shoes or veil holds for the centred item;
// null without that carousel, and the back layer then keeps what it shows.
const platform::Image* backPiece(std::string_view category) {
  if (category == "Shoes") return ShoesBackground::instance ? ShoesBackground::instance->getBackImage() : nullptr;
  return ClothesBackground::instance ? ClothesBackground::instance->getBackImage() : nullptr;
}

// One layer copied onto another stage: sprite always, tint and second picture as marked.
enum class Second { none, spriteOnly, spriteAndTint };
struct CopyRow {
  Layer to;
  Layer from;
  bool tint;
  Second second;
};

constexpr std::array<CopyRow, 4> kMainOver = {{
    {&OC::handsContainerDressUp, &OC::handsContainer, false, Second::none},
    {&OC::girlContainerDressUp, &OC::girlContainer, false, Second::none},
    {&OC::makeUpContainerDressUp, &OC::makeUpContainer, false, Second::spriteOnly},
    {&OC::hairContainerDressUp, &OC::hairContainer, true, Second::none},
}};

constexpr std::array<CopyRow, 18> kDressUpOver = {{
    {&OC::handsContainerCapture, &OC::handsContainerDressUp, false, Second::none},
    {&OC::girlContainerCapture, &OC::girlContainerDressUp, false, Second::none},
    {&OC::makeUpContainerCapture, &OC::makeUpContainerDressUp, false, Second::spriteOnly},
    {&OC::hairContainerCapture, &OC::hairContainerDressUp, true, Second::none},
    {&OC::earingsContainerCapture, &OC::earingsContainerDressUp, true, Second::spriteAndTint},
    {&OC::braceletsContainerCapture, &OC::braceletsContainerDressUp, true, Second::spriteAndTint},
    {&OC::dressesContainerCapture, &OC::dressesContainerDressUp, true, Second::spriteAndTint},
    {&OC::beltsContainerCapture, &OC::beltsContainerDressUp, true, Second::spriteAndTint},
    {&OC::tshirtContainerCapture, &OC::tshirtContainerDressUp, true, Second::spriteAndTint},
    {&OC::bottomPartsContainerCapture, &OC::bottomPartsContainerDressUp, true, Second::spriteAndTint},
    {&OC::shoesContainerCapture, &OC::shoesContainerDressUp, true, Second::spriteAndTint},
    {&OC::shoesContainerBackCapture, &OC::shoesContainerBackDressUp, true, Second::none},
    {&OC::pursesContainerCapture, &OC::pursesContainerDressUp, true, Second::spriteAndTint},
    {&OC::hairAccessoriesContainerCapture, &OC::hairAccessoriesContainerDressUp, true, Second::spriteAndTint},
    {&OC::glassesContainerCapture, &OC::glassesContainerDressUp, true, Second::spriteAndTint},
    {&OC::necklaceContainerCapture, &OC::necklaceContainerDressUp, true, Second::spriteAndTint},
    {&OC::hairAccessories3FrontContainerCapture, &OC::hairAccessories3FrontContainerDressUp, true,
     Second::spriteAndTint},
    {&OC::hairAccessories3BackContainerCapture, &OC::hairAccessories3BackContainerDressUp, true, Second::none},
}};

// A layer given the clear picture, with its second picture where marked.
struct ClearRow {
  Layer layer;
  bool second;
};

constexpr std::array<ClearRow, 14> kDressUpClothing = {{
    {&OC::earingsContainerDressUp, true},
    {&OC::braceletsContainerDressUp, true},
    {&OC::dressesContainerDressUp, true},
    {&OC::beltsContainerDressUp, true},
    {&OC::tshirtContainerDressUp, true},
    {&OC::bottomPartsContainerDressUp, true},
    {&OC::shoesContainerDressUp, true},
    {&OC::shoesContainerBackDressUp, false},
    {&OC::pursesContainerDressUp, true},
    {&OC::hairAccessoriesContainerDressUp, true},
    {&OC::glassesContainerDressUp, true},
    {&OC::necklaceContainerDressUp, true},
    {&OC::hairAccessories3FrontContainerDressUp, true},
    {&OC::hairAccessories3BackContainerDressUp, false},
}};

// Emptied with the capture stage's own clear picture.
constexpr std::array<ClearRow, 16> kCaptureLayers = {{
    {&OC::handsContainerCapture, false},
    {&OC::girlContainerCapture, false},
    {&OC::makeUpContainerCapture, true},
    {&OC::hairContainerCapture, false},
    {&OC::earingsContainerCapture, true},
    {&OC::braceletsContainerCapture, true},
    {&OC::dressesContainerCapture, true},
    {&OC::beltsContainerCapture, true},
    {&OC::tshirtContainerCapture, true},
    {&OC::bottomPartsContainerCapture, true},
    {&OC::shoesContainerCapture, true},
    {&OC::shoesContainerBackCapture, false},
    {&OC::pursesContainerCapture, true},
    {&OC::hairAccessoriesContainerCapture, true},
    {&OC::glassesContainerCapture, true},
    {&OC::necklaceContainerCapture, true},
}};

// The veil of the capture stage is emptied with the dress-up stage's clear picture.
constexpr std::array<ClearRow, 2> kCaptureVeil = {{
    {&OC::hairAccessories3FrontContainerCapture, true},
    {&OC::hairAccessories3BackContainerCapture, false},
}};

const platform::Sprite kNoSprite;

const platform::Sprite& spriteOf(const Node* node) {
  auto* image = layers::imageOf(node);
  return image ? image->sprite() : kNoSprite;
}

void copySpriteAndTint(platform::Image* to, const platform::Image* from, bool tint) {
  if (!to || !from) return;
  to->setSprite(from->sprite());
  if (tint) to->setColor(from->color());
}

void copyLayers(const ObjectContainer& oc, std::span<const CopyRow> rows) {
  for (const auto& row : rows) {
    copySpriteAndTint(layers::imageOf(oc.*row.to), layers::imageOf(oc.*row.from), row.tint);
    if (row.second != Second::none)
      copySpriteAndTint(layers::secondPicture(oc.*row.to), layers::secondPicture(oc.*row.from),
                        row.second == Second::spriteAndTint);
  }
}

void clearLayers(const ObjectContainer& oc, std::span<const ClearRow> rows, const platform::Sprite& clear) {
  for (const auto& row : rows) {
    layers::setSprite(oc.*row.layer, clear);
    if (row.second) layers::setSecondSprite(oc.*row.layer, clear);
  }
}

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
  if (objectContainer) layers::show(objectContainer->makeUpContainer, false);
  oldFlag = Buttons::closed;
  current = Buttons::closed;
  makeUpimages = GirlClass::getImages(makeUpContent, makeUpimages);
  makeUpimages = GirlClass::getMakeUpImages(makeUpimages);
}

void GameManager::update() {
  if (Input::GetKeyDown(platform::kKeyEscape) && MenuManager::instance)
    MenuManager::instance->PlayOpenInAnimation(exit);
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
      if (pressed != Buttons::skintone && pressed != Buttons::makeup) showCancelButtons(true);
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
    layers::show(objectContainer->girlContainerPreview, false);
    layers::show(objectContainer->handsContainerPreview, false);
    setSkinToneReal();
  } else if (value == Buttons::makeup) {
    showMainButtons();
    clearMakeUpPreview();
  } else if (const auto* chooser = carouselChooser(value)) {
    checkDataForBuy(*dataToSet);
    for (Layer layer : chooser->shown)
      if (layer) layers::show(objectContainer->*layer, true);
  }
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
  const auto* chooser = carouselChooser(old);
  if (!chooser) return;
  for (Buttons partner : chooser->exclusive)
    if (partner != Buttons::closed && partner == value) return;
  auto showAgain = [&] {
    if (!chooser->showsWhenLeft) return;
    for (Layer layer : chooser->shown)
      if (layer) layers::show(objectContainer->*layer, true);
  };
  if (chooser->showsBeforeConfirmingWhenLeft) showAgain();
  checkDataForBuy(*dataToSet);
  if (!chooser->showsBeforeConfirmingWhenLeft) showAgain();
}

void GameManager::setContainerFalse(Buttons i) {
  if (i == Buttons::skintone) {
    layers::show(loadButton, false);
    layers::show(resetButton, false);
    layers::show(objectContainer->hairContainer, true);
    layers::show(objectContainer->girlContainerPreview, true);
    layers::show(objectContainer->handsContainerPreview, true);
  } else if (i == Buttons::makeup) {
    layers::show(loadButton, false);
    layers::show(resetButton, false);
    layers::show(objectContainer->hairContainer, true);
    layers::show(objectContainer->makeUpContainerPreview, true);
    checkMakeUpLock();
  } else if (i == Buttons::hair) {
    startTask("WaitForHair", WaitForHair());
  } else if (const auto* chooser = carouselChooser(i)) {
    for (Layer layer : chooser->hidden)
      if (layer) layers::show(objectContainer->*layer, false);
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
  if (oldFlag == Buttons::hair) layers::show(objectContainer->hairContainer, false);
}

void GameManager::ExitApp() {
  platform::engine().store().setInt("LastDesign", 0);
  if (auto* cms = TarvaneCMS::Instance()) cms->StartCMSAction("AppExit");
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

void GameManager::setData(MyType& mt) { dataToSet = &mt; }

void GameManager::checkDataForBuy(MyType& record) {
  if (owned(record.itemKey())) {
    cancelingScroll = false;
    applyItem(record);
    runPendingNavigation();
  } else if (cancelingScroll) {
    cancelingScroll = false;
    settleCancel();
  } else if (record.objName.empty()) {
    // No carousel has handed an item over (or the record was just bought): there is
    // nothing to sell, so the record settles like an owned one that changes no layer.
    runPendingNavigation();
  } else if (CoinsManager::instance) {
    CoinsManager::instance->buyFromScrollEnd(record);
  }
}

void GameManager::applyItem(const MyType& record) {
  const ApplyRow* row = nullptr;
  for (const auto& candidate : kApplyRows)
    if (candidate.category == record.objName) row = &candidate;
  if (!row || !record.image) return;
  const ObjectContainer& oc = *objectContainer;
  copySpriteAndTint(layers::imageOf(oc.*row->front), record.image, true);
  for (Layer layer : row->emptied)
    if (layer) empty(oc.*layer);
  if (row->secondPicture) {
    platform::Image* itemSecond = layers::secondPicture(&record.image->node());
    if (itemSecond)
      copySpriteAndTint(layers::secondPicture(oc.*row->front), itemSecond, true);
    else
      layers::setSecondSprite(oc.*row->front, clearPicture());
  }
  if (row->back) copySpriteAndTint(layers::imageOf(oc.*row->back), backPiece(row->category), true);
}

void GameManager::runPendingNavigation() {
  switch (current) {
    case Buttons::load:
      loadClicked(false);
      break;
    case Buttons::nextmain:
      nextMainClicked(false);
      break;
    case Buttons::backdressup:
      backDressUpClicked(false);
      break;
    case Buttons::nextdressup:
      nextDressUpClicked(false);
      break;
    default:
      return;
  }
  current = Buttons::closed;
}

void GameManager::settleCancel() {
  const ObjectContainer& oc = *objectContainer;
  const bool noDress = layers::imageOf(oc.dressesContainerDressUp) &&
                       layers::imageOf(oc.dressesContainerDressUp)->spriteName() == kClearSpriteName;
  layers::show(oc.bottomPartsContainerDressUp, noDress);
  layers::show(oc.tshirtContainerDressUp, noDress);
  if (!noDress) layers::show(oc.dressesContainerDressUp, true);
}

void GameManager::buyData() {
  AudioManager::PlayClick();
  checkDataForBuy(*dataToSet);
}

void GameManager::setMakeUp(platform::Image* im) {
  AudioManager::PlayClick();
  Node* preview = objectContainer ? objectContainer->makeUpContainerPreview : nullptr;
  if (!preview || !im) return;
  layers::setSprite(preview, im->sprite());
  const platform::Image* second = layers::secondPicture(&im->node());
  layers::setSecondSprite(preview, second ? second->sprite() : clearPicture());
  if (owned(layers::itemKey(*im))) {
    askToBuy = false;
    setMakeUpReal();
  } else {
    askToBuy = true;
    if (CoinsManager::instance)
      CoinsManager::instance->askForBuyAll(im->spriteName(), platform::toColorString(im->color()));
  }
}

void GameManager::setMakeUpReal() {
  const ObjectContainer& oc = *objectContainer;
  layers::setSprite(oc.makeUpContainer, spriteOf(oc.makeUpContainerPreview));
  const platform::Image* previewSecond = layers::secondPicture(oc.makeUpContainerPreview);
  layers::setSecondSprite(oc.makeUpContainer, previewSecond ? previewSecond->sprite() : kNoSprite);
  layers::show(oc.makeUpContainer, true);
}

void GameManager::clearMakeUpPreview() {
  Node* preview = objectContainer ? objectContainer->makeUpContainerPreview : nullptr;
  if (!preview) return;
  layers::setSprite(preview, clearPicture());
  layers::setSecondSprite(preview, clearPicture());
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
  if (objectContainer && objectContainer->girlContainerPreview && im)
    layers::setSprite(objectContainer->girlContainerPreview, im->sprite());
}

void GameManager::setSkinToneHands(platform::Image* im) {
  if (objectContainer && objectContainer->handsContainerPreview && im)
    layers::setSprite(objectContainer->handsContainerPreview, im->sprite());
}

void GameManager::setSkinToneReal() {
  const ObjectContainer& oc = *objectContainer;
  if (oc.girlContainer) layers::setSprite(oc.girlContainer, spriteOf(oc.girlContainerPreview));
  if (oc.handsContainer) layers::setSprite(oc.handsContainer, spriteOf(oc.handsContainerPreview));
}

// ---- phase transitions and clearing

bool GameManager::waitsForChooser(bool t, Buttons navigation) {
  if (!t) return false;
  if (MenuManager::instance) MenuManager::instance->PlayStopAnimationChangeMenu();
  if (oldFlag == Buttons::closed) return false;
  current = navigation;
  buttonClicked(static_cast<int>(oldFlag));
  return true;
}

void GameManager::showBlackScreen() {
  if (MenuManager::instance) MenuManager::instance->ShowMenu(blackScreen);
}

void GameManager::loadClicked(bool t) {
  if (waitsForChooser(t, Buttons::load)) return;
  AudioManager::PlayClick();
  if (MenuManager::instance) MenuManager::instance->ShowLoadMenu(load);
}

void GameManager::backDressUpClicked(bool t) {
  if (waitsForChooser(t, Buttons::backdressup)) return;
  AudioManager::PlayClick();
  showBlackScreen();
}

void GameManager::nextDressUpClicked(bool t) {
  if (waitsForChooser(t, Buttons::nextdressup)) return;
  AudioManager::PlayClick();
  dressUpOver();
  showBlackScreen();
}

void GameManager::nextMainClicked(bool t) {
  if (t && (oldFlag == Buttons::skintone || oldFlag == Buttons::makeup)) {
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
  AudioManager::PlayClick();
  mainOver();
  showBlackScreen();
}

void GameManager::mainOver() { copyLayers(*objectContainer, kMainOver); }

void GameManager::dressUpOver() { copyLayers(*objectContainer, kDressUpOver); }

void GameManager::resetMain() {
  const ObjectContainer& oc = *objectContainer;
  layers::setSprite(oc.handsContainer, handDefault);
  layers::setSprite(oc.girlContainer, girlDefault);
  layers::setSprite(oc.handsContainerPreview, handDefault);
  layers::setSprite(oc.girlContainerPreview, girlDefault);
  layers::setSprite(oc.makeUpContainer, makeUpDefault);
  layers::setSecondSprite(oc.makeUpContainer, makeUpDefault);
  layers::setSprite(oc.hairContainer, hairDefault);
  if (auto* hair = layers::imageOf(oc.hairContainer)) hair->setColor(platform::kWhite);
}

void GameManager::resetDressUp() { clearLayers(*objectContainer, kDressUpClothing, clearPicture()); }

void GameManager::ClearDressUp() {
  const ObjectContainer& oc = *objectContainer;
  const platform::Sprite& clear = clearPicture();
  layers::setSprite(oc.handsContainerDressUp, clear);
  layers::setSprite(oc.girlContainerDressUp, clear);
  layers::setSprite(oc.makeUpContainerDressUp, clear);
  layers::setSecondSprite(oc.makeUpContainer, clear);
  layers::setSprite(oc.hairContainerDressUp, clear);
  resetDressUp();
}

void GameManager::ClearCapture() {
  auto& files = platform::engine().files();
  if (files.exists("temp.png")) files.remove("temp.png");
  clearLayers(*objectContainer, kCaptureLayers, clearCapturePicture());
  clearLayers(*objectContainer, kCaptureVeil, clearPicture());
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
  layers::setSprite(layer, clearPicture());
  layers::setSecondSprite(layer, clearPicture());
}

const platform::Sprite& GameManager::clearPicture() const { return spriteOf(objectContainer->clearDressUp); }

const platform::Sprite& GameManager::clearCapturePicture() const { return spriteOf(objectContainer->clearCapture); }
