// The incoming side of the wallet: the daily reward ladder, decided once at start and
// collected from its popup, and the outside rewards paid by the offers.
#include <array>
#include <optional>

#include "designs/GirlClass.h"
#include "economy/CenaManager.h"
#include "economy/CoinsManager.h"
#include "economy/DailyLadder.h"
#include "menus/AudioManager.h"
#include "menus/MenuManager.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/store/KeyValueStore.h"
#include "platform/time/Clock.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kRewardKey = "Reward";  // local date and time of the last grant, in the default text form
constexpr const char* kDayKey = "Day";        // the ladder step of the next grant

// The day marks by ladder step: Day1 for step 1 and so on.
constexpr std::array<platform::Node * CoinsManager::*, kDailyLadder.size()> kDayMarks{
    &CoinsManager::Day1, &CoinsManager::Day2, &CoinsManager::Day3, &CoinsManager::Day4, &CoinsManager::Day5};

// The time of the previous grant; none for a first start. A stored value that does not read
// back (edited, damaged, or of the wrong kind) counts as none, so the game starts normally
// and the ladder starts over.
std::optional<platform::DateTime> lastGrantTime(const platform::KeyValueStore& store) {
  if (!store.hasKey(kRewardKey)) return std::nullopt;
  const std::string stored = store.getString(kRewardKey, "");
  std::optional<platform::DateTime> time = platform::parseDefault(stored);
  if (!time) platform::debugLog("Reward: stored time '" + stored + "' does not read back; treated as absent");
  return time;
}

Coins outsideReward(Coins CenaManager::*amount) { return CenaManager::instance ? CenaManager::instance->*amount : 0; }

// The start's other offer: the last design, when one is waiting.
void offerLastDesign() {
  if (GirlClass::instance) GirlClass::instance->lastDesign();
}

}  // namespace

void CoinsManager::checkForDailyReward() {
  platform::KeyValueStore& store = platform::engine().store();
  const std::optional<platform::DateTime> last = lastGrantTime(store);
  const std::int64_t storedDay = store.getInt(kDayKey, 0);
  const LadderStep* step = dailyGrant(last, storedDay, platform::engine().clock().now());
  if (!step) {
    offerLastDesign();
    return;
  }
  if (last && !ladderStep(storedDay))
    platform::debugLog("Reward: stored Day " + std::to_string(storedDay) + " is outside 1-5; the ladder starts over");
  grantDaily(*step);
}

void CoinsManager::grantDaily(const LadderStep& step) {
  // The new time and step are committed together: a restart sees either both or neither.
  platform::KeyValueStore& store = platform::engine().store();
  store.setString(kRewardKey, platform::formatDefault(platform::engine().clock().now()));
  store.setInt(kDayKey, step.next);
  store.save();
  reward = step.coins;
  currentDay = this->*kDayMarks[static_cast<std::size_t>(step.day - 1)];
  dailyRewardPending_ = true;
  if (rewardText) rewardText->setText(std::to_string(reward));
  if (mm) mm->PlayOpenInAnimation(animator);
}

void CoinsManager::addReward() {
  // A grant is paid once, however often collect is reached (a second press while the popup
  // closes, a call from elsewhere); a restart decides anew from the stored time and step.
  if (!dailyRewardPending_) {
    platform::debugLog("addReward: no daily reward is waiting; nothing paid");
    return;
  }
  dailyRewardPending_ = false;
  payReward(reward);
  offerLastDesign();
}

void CoinsManager::PlayDay() {
  if (currentDay) currentDay->setActive(true);
}

void CoinsManager::visitPageReward() { payReward(outsideReward(&CenaManager::rewardVisit)); }

void CoinsManager::downloadInstallReward() { payReward(outsideReward(&CenaManager::rewardDownload)); }

void CoinsManager::fbLoginReward() { payReward(outsideReward(&CenaManager::rewardFacebook)); }

void CoinsManager::payReward(Coins coins) {
  AudioManager::PlayAddMoney();
  curCoins = addCoins(curCoins, coins);
  platform::KeyValueStore& store = platform::engine().store();
  store.setInt(kCoinsKey, curCoins);
  store.save();
}
