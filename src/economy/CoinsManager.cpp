#include "economy/CoinsManager.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

#include "carousels/BackLayerCarousel.h"
#include "designs/PhotoSettings.h"
#include "economy/CenaManager.h"
#include "economy/DialogFraming.h"
#include "editor/Categories.h"
#include "editor/GameManager.h"
#include "editor/Layers.h"
#include "editor/ObjectContainer.h"
#include "menus/AudioManager.h"
#include "menus/Menu.h"
#include "menus/MenuManager.h"
#include "menus/SaveFailedNotice.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "texts/TextKey.h"

namespace {

const platform::Registration<CoinsManager> kCoinsManager("CoinsManager", [](auto& c) {
  c.field("text", &CoinsManager::text);
  c.field("animatorBuyDressUp", &CoinsManager::animatorBuyDressUp);
  c.field("buyDressUp", &CoinsManager::buyDressUp);
  c.field("buyBackShoes", &CoinsManager::buyBackShoes);
  c.field("buyRibbon", &CoinsManager::buyRibbon);
  c.field("buyBackBox", &CoinsManager::buyBackBox);
  c.field("buyPriceBox", &CoinsManager::buyPriceBox);
  c.field("priceBesideBack", &CoinsManager::priceBesideBack);
  c.field("priceAlone", &CoinsManager::priceAlone);
  c.field("buyValue", &CoinsManager::buyValue);
  c.op("buyItem", &CoinsManager::buyItem);
  c.op("cancelBuy", &CoinsManager::cancelBuy);
  c.field("animator", &CoinsManager::animator);
  c.field("rewardText", &CoinsManager::rewardText);
  c.field("Day1", &CoinsManager::Day1);
  c.field("Day2", &CoinsManager::Day2);
  c.field("Day3", &CoinsManager::Day3);
  c.field("Day4", &CoinsManager::Day4);
  c.field("Day5", &CoinsManager::Day5);
  c.op("addReward", &CoinsManager::addReward);
  c.op("PlayDay", &CoinsManager::PlayDay);
  c.op("fbLoginReward", &CoinsManager::fbLoginReward);
});

constexpr std::string_view kMakeUpPrefix = "Ui_face";  // every make-up look's sprite name starts so

bool isMakeUp(const std::string& spriteName) { return spriteName.starts_with(kMakeUpPrefix); }
constexpr std::string_view kMakeUpOfferKey = "category.makeup";       // the ribbon's words for a make-up look
constexpr std::string_view kSettingOfferKey = "category.background";  // and for a photo setting

// A front item and its back part share the characters at positions 6 and 7 of their
// sprite names ("shoesf01" / "shoesb01").
bool pairsWith(const std::string& back, const std::string& front) {
  return back.size() > 7 && front.size() > 7 && back[6] == front[6] && back[7] == front[7];
}

// The back images of the categories drawn in two parts; null for every other category.
const std::vector<platform::Image*>* backImagesOf(const categories::Category* category) {
  BackLayerCarousel* carousel = category ? backCarouselOf(category->backCarousel) : nullptr;
  return carousel ? &carousel->getImages() : nullptr;
}

void setSprite(platform::Image* image, const platform::Sprite& sprite) {
  if (image) image->setSprite(sprite);
}

// The dialog shows the item as its tile does: a small item up close.
void showLikeTheTile(platform::Image* dialog, const platform::Image* tile) {
  if (!dialog || !tile) return;
  layers::copySpriteAndTint(dialog, tile);
  dialog->setCloseUp(tile->closeUp());
  dialog->setSourceRect(tile->sourceRect());
}

// The dialog's print shows the item's print as its tile does, or the clear picture.
void showPrint(platform::Image& dialogPrint, const platform::Image* print) {
  if (print) {
    showLikeTheTile(&dialogPrint, print);
    return;
  }
  dialogPrint.setSprite(layers::clearPicture());
  dialogPrint.setCloseUp({});
  dialogPrint.setSourceRect({});
}

}  // namespace

CoinsManager* CoinsManager::instance = nullptr;

void CoinsManager::buyFromScrollEnd(const MyType& data) {
  // A copy: what is paid for and put on is what the dialog shows, whatever the carousel
  // does with its own record meanwhile.
  dataToBuy = data;
  showOffer(data.category, kMakeUpOfferKey);
  if (!data.objName.empty()) {
    showBackPart(data);
    showItem(data);
  }
  showPrice(CenaManager::instance ? CenaManager::instance->GetPrice(data.category) : 0);
  askForBuyAll(data.itemName, data.color);
}

void CoinsManager::showOffer(const categories::Category* category, std::string_view offerKey) {
  if (auto* ribbon = buyRibbon ? buyRibbon->getComponent<TextKey>() : nullptr) {
    // A record of no category is a make-up look or a photo setting, the offers without a carousel.
    ribbon->key = category ? std::string(category->offerKey) : std::string(offerKey);
    ribbon->refresh();
  }
  const bool twoParts = category && category->backCarousel != categories::BackCarousel::none;
  if (buyBackBox) buyBackBox->setActive(twoParts);
  if (buyPriceBox) buyPriceBox->rect().anchoredPosition.y = twoParts ? priceBesideBack : priceAlone;
}

void CoinsManager::showBackPart(const MyType& data) {
  const std::vector<platform::Image*>* backs = backImagesOf(data.category);
  if (!backs) {
    setSprite(buyBackShoes, layers::clearPicture());
    return;
  }
  // The last match wins; with none the picture keeps what the previous dialog showed.
  for (platform::Image* back : *backs)
    if (back && pairsWith(back->spriteName(), data.itemName)) layers::copySpriteAndTint(buyBackShoes, back);
}

void CoinsManager::showItem(const MyType& data) {
  showLikeTheTile(buyDressUp, data.image);
  showPrintAndFrame(data.image ? layers::secondPicture(&data.image->node()) : nullptr);
}

void CoinsManager::showPrintAndFrame(const platform::Image* print) {
  platform::Image* dialogPrint = buyDressUp ? layers::secondPicture(&buyDressUp->node()) : nullptr;
  if (!dialogPrint) return;
  showPrint(*dialogPrint, print);
  frameItemWithPrint(*buyDressUp, *dialogPrint, print != nullptr, itemBox_);
}

void CoinsManager::showPrice(Coins price) {
  value = price;
  if (buyValue) buyValue->setText(std::to_string(price));
}

void CoinsManager::askForBuyAll(const std::string& s, const std::string& c) {
  itemName = s;
  color = c;
  if (isMakeUp(s)) {
    showOffer(nullptr, kMakeUpOfferKey);
    const ObjectContainer* oc = ObjectContainer::instance;
    const platform::Image* preview = oc ? layers::imageOf(oc->makeUp.preview) : nullptr;
    if (buyDressUp && preview) {
      buyDressUp->setSprite(preview->sprite());
      buyDressUp->setCloseUp({});
      buyDressUp->setSourceRect({});
      buyDressUp->setColor(platform::kWhite);
    }
    showPrintAndFrame(nullptr);
    showPrice(CenaManager::instance ? CenaManager::instance->GetPrice(nullptr) : 0);
  }
  if (PhotoSettings::isSetting(s)) showSetting(s);
  if (mm) mm->PlayOpenInAnimation(animatorBuyDressUp);
}

// A setting is offered as its tile shows it, at the price of a make-up look.
void CoinsManager::showSetting(const std::string& spriteName) {
  showOffer(nullptr, kSettingOfferKey);
  const PhotoSettings* settings = PhotoSettings::instance;
  const platform::Image* tile = settings ? settings->tileOf(spriteName) : nullptr;
  showLikeTheTile(buyDressUp, tile);
  showPrintAndFrame(nullptr);
  showPrice(CenaManager::instance ? CenaManager::instance->GetPrice(nullptr) : 0);
}

void CoinsManager::buyItem() {
  // Nothing is paid that cannot be kept: with a store open for reading only, no purchase is.
  const bool keepable = platform::engine().store().writable();
  if (!keepable)
    if (auto* notice = platform::engine().tree().findFirst<SaveFailedNotice>()) notice->tellPurchaseRefused();
  if (curCoins < value || !keepable) {
    AudioManager::PlayClick();
    settleMakeUp(Decision::refused);
  } else {
    AudioManager::PlayBuy();
    // The item key is written before the balance and one save commits both: a purchase
    // is kept whole or not at all.
    platform::KeyValueStore& store = platform::engine().store();
    const std::string key = itemName + " " + color;
    store.setString(key, "");
    platform::debugLog(key);
    curCoins = addCoins(curCoins, -value);
    store.setInt(kCoinsKey, curCoins);
    store.save();
    settleMakeUp(Decision::bought);
    if (PhotoSettings::isSetting(itemName) && PhotoSettings::instance) PhotoSettings::instance->bought(itemName);
    if (!dataToBuy.objName.empty()) {
      if (GameManager::instance) GameManager::instance->checkDataForBuy(dataToBuy);
      dataToBuy.clearCategory();
    }
  }
  runWaitingNavigation();
}

void CoinsManager::cancelBuy() {
  AudioManager::PlayClick();
  settleMakeUp(Decision::cancelled);
  dataToBuy.clearCategory();
  runWaitingNavigation();
}

void CoinsManager::settleMakeUp(Decision decision) {
  if (!isMakeUp(itemName) || !GameManager::instance) return;
  GameManager& editor = *GameManager::instance;
  const bool previewed = editor.askToBuy;
  if (previewed && decision == Decision::bought) editor.setMakeUpReal();
  if (previewed) editor.clearMakeUpPreview();
  editor.askToBuy = false;
  // After a purchase the bought look loses its lock sign; a refusal of a look that was not
  // on the preview refreshes the signs as well.
  if (decision == Decision::bought || (decision == Decision::refused && !previewed)) editor.checkMakeUpLock();
}

bool CoinsManager::deciding() const {
  return animatorBuyDressUp && animatorBuyDressUp->node().activeInHierarchy() && animatorBuyDressUp->getBool("IsOpen");
}

void CoinsManager::runWaitingNavigation() {
  if (GameManager::instance) GameManager::instance->runPendingNavigation();
}

void CoinsManager::showCount(Coins count) {
  if (text) text->setText(std::to_string(count));
}

void CoinsManager::update() {
  if (!text) return;
  Coins shown = curCoins;
  const std::string& t = text->text();
  // A counter that shows no number is left as it is.
  if (std::from_chars(t.data(), t.data() + t.size(), shown).ec != std::errc{} || shown == curCoins) return;
  // One coin a frame, and a whole coin more for every whole second a long frame took,
  // counted in integers so that every balance up to the ceiling moves alike.
  const double dt = std::clamp(platform::frameTime().deltaTime, 0.0, static_cast<double>(kMaxCoins));
  const Coins step = 1 + static_cast<Coins>(dt);
  showCount(shown < curCoins ? std::min(shown + step, curCoins) : std::max(shown - step, curCoins));
}

void CoinsManager::awake() {
  instance = this;
  live = this;
  Menu::dayMark = [this] { PlayDay(); };
}

void CoinsManager::start() {
  dataToBuy = MyType{};
  mm = MenuManager::instance;
  if (buyDressUp) itemBox_ = buyDressUp->node().rect();
  const Coins startingCoins = CenaManager::instance ? CenaManager::instance->startingCoins : 0;
  curCoins = std::clamp(platform::engine().store().getInt(kCoinsKey, startingCoins), Coins{0}, kMaxCoins);
  showCount(curCoins);
  value = 0;
  reward = 0;
  checkForDailyReward();
}

void CoinsManager::onDestroy() {
  if (instance == this) {
    instance = nullptr;
    Menu::dayMark = nullptr;
  }
  if (live == this) live = nullptr;
}

void CoinsManager::dumpState(nlohmann::json& out) const {
  out["curCoins"] = curCoins;
  out["value"] = value;
  out["itemName"] = itemName;
  out["color"] = color;
  out["dataToBuy"] = dataToBuy.objName;
  out["reward"] = reward;
  out["dailyRewardPending"] = dailyRewardPending_;
}
