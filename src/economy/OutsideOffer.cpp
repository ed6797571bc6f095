#include "economy/OutsideOffer.h"

#include <optional>

#include "menus/PassingNotice.h"
#include "platform/Engine.h"
#include "platform/host/UrlOpener.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/store/KeyValueStore.h"

namespace {

platform::KeyValueStore& store() { return platform::engine().store(); }

}  // namespace

std::string OutsideOffer::nextAddress() {
  for (const std::string& address : addresses()) {
    // Every address opened becomes a store key, so an entry that is no web or mail address
    // (a typo, "null", or a name such as "Coins") is passed over rather than written.
    if (std::optional<std::string> refusal = platform::urlRefusal(address)) {
      platform::debugLog("Offer: list entry '" + address + "' is passed over: " + *refusal);
      continue;
    }
    if (!store().hasKey(address)) return address;
  }
  store().setInt(keys_.limit, 1);
  store().save();
  return kNoAddress;
}

void OutsideOffer::openNext() {
  const std::string address = nextAddress();
  if (address == kNoAddress) {
    hideButton();
    return;
  }
  platform::debugLog("Otvara url " + address);
  // The address counts as used from now on, whether or not the player stays on the page; the
  // reward waits for the return, even across a restart.
  store().setInt(address, 1);
  store().setInt(keys_.pending, 1);
  store().save();
  // The address reaches the system only through the engine's opener. One that could not be
  // opened was never seen: it stays unused for the next press, and nothing waits for it.
  if (!platform::engine().urls().open(address)) {
    platform::debugLog("Offer: '" + address + "' was not opened; it stays unused and no reward waits for it");
    store().deleteKey(address);
    store().setInt(keys_.pending, 0);
    store().save();
    if (openFailed) openFailed->Show();
  }
}

void OutsideOffer::onPause(bool paused) {
  platform::debugLog("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!Usao sam u pause application");
  if (paused) return;
  if (keys_.resumeLog) platform::debugLog(keys_.resumeLog);
  if (store().getInt(keys_.pending, 0) != 1) return;
  platform::debugLog("Nagrada");
  // The wait ends in the same save that pays the coins: a kill cannot pay it a second time.
  store().setInt(keys_.pending, 0);
  payReward();
  if (nextAddress() == kNoAddress) hideButton();
  store().save();
}

void OutsideOffer::hideWhenUsedUp() {
  if (store().hasKey(keys_.limit)) hideButton();
}

void OutsideOffer::hideButton() const {
  if (platform::Node* offer = button()) offer->setActive(false);
}
