#include "editor/Categories.h"
#include "editor/CategoryLayers.h"
#include "editor/GameManager.h"
#include "editor/Layers.h"
#include "editor/PurchaseDialog.h"
#include "menus/AudioManager.h"
#include "platform/Engine.h"
#include "platform/math/Color.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"

// Applying a selection: the record a carousel hands over, confirmed when its chooser is.
// An owned item is put on at once; a locked one goes to the purchase dialog, whose buy
// comes back here (checkDataForBuy) and whose decision lets a waiting navigation run.

namespace {

bool owned(const std::string& key) { return platform::engine().store().hasKey(key); }

}  // namespace

// Only the open chooser's carousel is listened to: a panel still closing, or any other
// carousel that runs, hands over nothing.
void GameManager::setData(MyType& mt) {
  const categories::Category* open = categories::ofButton(oldFlag);
  if (open && open == mt.category) dataToSet = &mt;
}

void GameManager::checkDataForBuy(MyType& record) {
  if (owned(record.itemKey())) {
    cancelingScroll = false;
    categorylayers::putOn(*objectContainer, record);
    runPendingNavigation();
  } else if (cancelingScroll) {
    cancelingScroll = false;
    categorylayers::showAfterCancel(*objectContainer);
  } else if (!record.objName.empty() && PurchaseDialog::live) {
    PurchaseDialog::live->buyFromScrollEnd(record);
  } else {
    // No carousel has handed an item over (or the record was just bought), or there is no
    // purchase dialog: nothing to sell, so the record settles like an owned one that changes
    // no layer.
    runPendingNavigation();
  }
}

void GameManager::buyData() {
  AudioManager::PlayClick();
  checkDataForBuy(*dataToSet);
}

// A make-up is tried on the preview; a locked one waits there for the purchase dialog.
void GameManager::setMakeUp(platform::Image* im) {
  AudioManager::PlayClick();
  const BodyChoices::Tried tried = body_.tryMakeUp(im);
  if (tried == BodyChoices::Tried::nothing) return;
  askToBuy = tried == BodyChoices::Tried::locked;
  if (askToBuy && PurchaseDialog::live)
    PurchaseDialog::live->askForBuyAll(im->spriteName(), platform::toColorString(im->color()));
}
