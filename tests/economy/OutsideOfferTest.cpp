// The visit and download offers on the real "GameScene": opening addresses, paying on the
// return to the foreground, using up the list.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "economy/CoinsManager.h"
#include "economy/DownloadInstallManager.h"
#include "economy/OutsideOffer.h"
#include "economy/VisitPageManager.h"
#include "platform/host/UrlOpener.h"
#include "platform/io/TempFolder.h"
#include "platform/store/MemoryStore.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

using testing_support::readFile;
using testing_support::runGameProgram;
using testing_support::TestEngine;
using Urls = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

constexpr int kStartingCoins = 200;  // the scene's startingCoins

// One offer of the scene: its button, where a finger finds it, its keys and its addresses.
struct Offer {
  // Also becomes the end of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  const char* button;
  const char* tap;
  // Store key that is 1 from the opening of a page until its reward is paid, and 0 after that.
  const char* pending;
  // Store key that is set to 1 once the list has no address left; it keeps the button hidden on
  // later loads.
  const char* limit;
  int reward;  // the scene's rewardVisit / rewardDownload
  // In the order of the scene's list. Each address is a store key as well, set to 1 once it has
  // been opened.
  Urls addresses;
};

const Offer kVisit{
    "visit",
    "MainCustomGirl/VisitButton",
    "tap 55 150",
    "VisitPage",
    "VisitLimit",
    100,
    {"https://mirelle2d.example/", "https://mirelle2d.example/news", "https://mirelle2d.example/gallery"}};
const Offer kDownload{"download",
                      "MainCustomGirl/DownloadButton",
                      "tap 55 250",
                      "DownLoadInstall",
                      "DowloadLimit",
                      150,
                      {"https://mirelle2d.example/apps/mirelle-pets", "https://mirelle2d.example/apps/mirelle-salon"}};

class OfferScene : public ::testing::TestWithParam<Offer> {
 protected:
  // May be called twice in one test: the engine and its store stay, so the second load sees what
  // the first one saved.
  void start() {
    game.load("GameScene");
    game.frames(1);
  }
  int coins() { return CoinsManager::instance->curCoins; }
  // Reads what has reached a save, so a value that was only set does not count. A missing key
  // makes at() throw and fails the test.
  int saved(const std::string& key) { return std::get<std::int64_t>(game.store().savedEntries().at(key)); }

  TestEngine game;
};

TEST_P(OfferScene, APressOpensTheNextAddressAndTheReturnPaysItsRewardOnce) {
  const Offer& offer = GetParam();
  start();
  EXPECT_EQ(game.text(std::string(offer.button) + "/Reward/Text"), std::to_string(offer.reward));
  game.run(offer.tap);
  EXPECT_EQ(game.urls().opened(), Urls{offer.addresses[0]});
  // The used address and the waiting reward are both saved at the press, before the game goes to
  // the background, so stopping the game on the page does not lose the reward.
  EXPECT_EQ(saved(offer.addresses[0]), 1);
  EXPECT_EQ(saved(offer.pending), 1);
  EXPECT_TRUE(game.logged("Otvara url " + offer.addresses[0]));

  game.run("pause");
  EXPECT_TRUE(game.logged("Usao sam u pause application"));
  EXPECT_EQ(coins(), kStartingCoins) << "nothing is paid on the way out";
  game.run("resume");
  EXPECT_TRUE(game.logged("Nagrada"));
  // 200 + 100 = 300 for a visit and 200 + 150 = 350 for a download.
  EXPECT_EQ(coins(), kStartingCoins + offer.reward);
  // Coins and the end of the wait are saved together.
  EXPECT_EQ(saved("Coins"), kStartingCoins + offer.reward);
  EXPECT_EQ(saved(offer.pending), 0);
  EXPECT_TRUE(game.active(offer.button)) << "addresses are left";

  // The first return set the pending key to 0, so further returns find nothing to pay.
  game.run("pause\nresume\npause\nresume");
  EXPECT_EQ(coins(), kStartingCoins + offer.reward) << "paid once";
  game.run(offer.tap);
  EXPECT_EQ(game.urls().opened(), (Urls{offer.addresses[0], offer.addresses[1]})) << "the next address, never the same";
}

TEST_P(OfferScene, TheLastAddressIsPaidOnTheReturnAndHidesTheButtonForGood) {
  const Offer& offer = GetParam();
  // Marks every address but the last as used: two of the three visits, one of the two downloads.
  // Writing i + 1 < size() avoids size() - 1, which would wrap around on an empty list.
  for (std::size_t i = 0; i + 1 < offer.addresses.size(); ++i) game.store().setInt(offer.addresses[i], 1);
  game.store().save();
  start();
  game.run(std::string(offer.tap) + "\npause\nresume");
  EXPECT_EQ(game.urls().opened(), Urls{offer.addresses.back()});
  EXPECT_EQ(coins(), kStartingCoins + offer.reward);
  EXPECT_FALSE(game.active(offer.button)) << "hidden in the same step";
  EXPECT_EQ(saved(offer.limit), 1);

  // Loads the scene again over the same store, where the limit is already 1.
  start();
  EXPECT_FALSE(game.active(offer.button)) << "hidden at creation once used up";
}

TEST_P(OfferScene, AnEmptyListHidesTheButtonOnTheFirstPressAndWritesTheLimit) {
  const Offer& offer = GetParam();
  start();
  // The parameter does not say which manager it belongs to, so both lists are emptied. This comes
  // after start(), because the managers are reached through the loaded scene.
  if (VisitPageManager::instance) VisitPageManager::instance->arrVisitPage.clear();
  if (DownloadInstallManager::instance) DownloadInstallManager::instance->arrDownloadInstall.clear();
  game.run(offer.tap);
  EXPECT_FALSE(game.active(offer.button));
  EXPECT_TRUE(game.urls().opened().empty());
  EXPECT_EQ(saved(offer.limit), 1);
  // No page was opened, so no reward may be left waiting for the next return.
  EXPECT_FALSE(game.store().hasKey(offer.pending));
}

TEST_P(OfferScene, AnAddressTheSystemCouldNotOpenStaysUnusedAndThePlayerIsTold) {
  const Offer& offer = GetParam();
  start();
  game.urls().setFailing(true);
  // Three presses are as many as the longer list has addresses: if a failed opening used one up,
  // the list would be spent by now and the limit written.
  for (int press = 0; press < 3; ++press) {
    game.run(std::string(offer.tap) + "\nframes 1");
    EXPECT_TRUE(game.active("PageFailed/Notice")) << "press " << press;
    EXPECT_EQ(game.text("PageFailed/Notice/Text"), "The page could not be opened");
  }
  game.run("pause\nresume");
  EXPECT_EQ(coins(), kStartingCoins) << "nothing was opened, nothing is paid";
  for (const std::string& address : offer.addresses) EXPECT_FALSE(game.store().hasKey(address)) << address;
  EXPECT_FALSE(game.store().hasKey(offer.limit));
  EXPECT_TRUE(game.active(offer.button));
  game.run("wait 3.1");
  EXPECT_FALSE(game.active("PageFailed/Notice")) << "the notice goes by itself";

  game.urls().setFailing(false);
  game.run(std::string(offer.tap) + "\npause\nresume");
  EXPECT_EQ(game.urls().opened(), Urls{offer.addresses[0]}) << "the first address is still the next one";
  EXPECT_EQ(coins(), kStartingCoins + offer.reward);
}

// Names the cases after the offer, so that a failure reads "visit" or "download" instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Offers, OfferScene, ::testing::Values(kVisit, kDownload),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OfferList, EntriesThatAreNoWebAddressArePassedOverAndNeverBecomeStoreKeys) {
  TestEngine game;
  game.load("GameScene");
  game.frames(1);
  VisitPageManager& visit = *VisitPageManager::instance;
  // "Coins" is the key of the balance, so marking that entry as used would overwrite the player's
  // coins. Only the last entry is a web address.
  visit.arrVisitPage = {"Coins", "null", "javascript:alert(1)", "file:///etc/passwd", "https://mirelle2d.example/"};
  // Asking for the address does not use it up: the tap below still opens this same one.
  EXPECT_EQ(visit.GetUrlVisitPage(), "https://mirelle2d.example/");
  game.run("tap 55 150");
  EXPECT_EQ(game.urls().opened(), Urls{"https://mirelle2d.example/"});
  // A first start writes no balance, so the key could only be here if the list entry had been used
  // as one.
  EXPECT_FALSE(game.store().hasKey("Coins"));
  EXPECT_FALSE(game.store().hasKey("null"));
  EXPECT_TRUE(game.logged("list entry 'Coins' is passed over"));
  EXPECT_EQ(visit.GetUrlVisitPage(), OutsideOffer::kNoAddress);
  EXPECT_EQ(game.store().getInt("VisitLimit", 0), 1);
}

// The game program, stopped while the player is on the page: the reward waits in the store
// and the next start pays it at its first return to the foreground.
TEST(OfferRestart, AVisitLeftBeforeTheReturnIsPaidAtTheNextResume) {
  const testing_support::TempFolder root;
  // Prepared before the first run, so that a daily grant does not mix with the offer's reward.
  testing_support::skipDailyReward(root / "data");
  EXPECT_EQ(runGameProgram("economy", "visit_before_stop.txt", root / "data", root / "out"), 0);
  EXPECT_EQ(runGameProgram("economy", "visit_after_restart.txt", root / "data", root / "out"), 0);
  const auto before = nlohmann::json::parse(readFile(root / "out" / "visit_before_stop.json"));
  EXPECT_EQ(before["urls"], nlohmann::json::array({"https://mirelle2d.example/"}));
  const auto after = nlohmann::json::parse(readFile(root / "out" / "visit_after_restart.json"));
  // The second run opens no page itself; what it has to pay comes from the mark left in the shared
  // data folder.
  EXPECT_EQ(after["urls"], nlohmann::json::array());
}

}  // namespace
