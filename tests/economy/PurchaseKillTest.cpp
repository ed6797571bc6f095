#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "carousels/Unlocker.h"
#include "designs/SaveSlots.h"
#include "economy/CenaManager.h"
#include "economy/Coins.h"
#include "editor/Layers.h"
#include "platform/io/TempFolder.h"
#include "platform/scene/Node.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/Image.h"
#include "support/KilledGame.h"
#include "support/Soak.h"
#include "support/StoreFileAlone.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;
using testing_support::TestEngine;

namespace {

constexpr Coins kBalance = 1000000;  // what the coins and the prices of the looks owned add up to
constexpr const char* kLooks = "MainCustomGirl/MakeUpPanel/makeUpContent";
constexpr int kSlots = 5;

// A make-up look that has to be bought: the picture the look's button offers and its item key.
struct PaidLook {
  std::string picture;  // node path, for GameManager.setMakeUp
  std::string key;
};

struct Shop {
  std::vector<PaidLook> looks;
  Coins price = 0;
};

// The looks of the real game scene that are not free, and what each costs.
Shop readShop() {
  TestEngine game;
  game.load("GameScene");
  Shop shop;
  shop.price = CenaManager::instance->GetPrice(nullptr);
  for (const auto& button : game.node(kLooks).children()) {
    const platform::Node* picture = button->find("Image/Image");
    if (!picture || picture->getComponent<Unlocker>()) continue;
    const auto* image = picture->getComponent<platform::Image>();
    shop.looks.push_back({std::string(kLooks) + "/" + button->name() + "/Image/Image", layers::itemKey(*image)});
  }
  return shop;
}

// One start of the game: a first whole record (the sign the loop is under way), then every
// paid look bought in a random order with a design saved after each, then designs saved
// without end. Slots are freed at random, always one before the five are full, so that the
// game never has to refuse a save; `occupied` are the slots in use at the start. The next look
// is offered once the dialog has finished closing: a popup opened again within the second
// its closing takes is hidden by that closing.
std::string playingScript(const Shop& shop, std::set<int> occupied, std::mt19937& random) {
  std::vector<PaidLook> order = shop.looks;
  std::shuffle(order.begin(), order.end(), random);
  auto saveDesign = [&] {
    std::string lines;
    if (occupied.size() == kSlots || (!occupied.empty() && random() % 2)) {
      const int slot = *std::next(occupied.begin(), static_cast<long>(random() % occupied.size()));
      occupied.erase(slot);
      lines += "call Managers SavesManager.deleteSave Save" + std::to_string(slot) + "\n";
    }
    for (int slot = 1; slot <= kSlots; ++slot)
      if (occupied.insert(slot).second) break;
    return lines +
           "call Managers GirlClass.fillWithData\ncall Managers GirlClass.SaveGirl\npause\nresume\n"
           "call SavedNotice DisableSavedNotification.TurnOff\n";
  };
  std::string script = "clock 2026-06-01 10:00:00\nframes 1\ncall Managers GirlClass.fillWithData\npause\nresume\n";
  for (const PaidLook& look : order)
    script += "call Managers GameManager.setMakeUp " + look.picture +
              "\nwait 0.5\npress PurchaseDialog/BuyButton\nwait 1.1\n" + saveDesign();
  for (int i = 0; i < 2000; ++i) script += saveDesign();
  return script;
}

std::set<int> occupiedSlots(const fs::path& data) {
  platform::SqliteStore store(data / "prefs" / platform::kStoreFileName);
  std::set<int> out;
  for (int slot = 1; slot <= kSlots; ++slot)
    if (store.getInt("Save" + std::to_string(slot), 0) == 1) out.insert(slot);
  return out;
}

// The store as the next start finds it: the daily reward of the script's day collected, no
// last design to offer (its file is removed before each start) and every paid look sold
// back, so that each start buys them all again.
void refund(const fs::path& data, const Shop& shop) {
  platform::SqliteStore store(data / "prefs" / platform::kStoreFileName);
  for (const PaidLook& look : shop.looks) store.deleteKey(look.key);
  store.setInt("Coins", kBalance);
  store.setString("Reward", "06/01/2026 10:00:00");
  store.deleteKey(saveslots::kLastDesignKey);
  store.save();
}

// What a kill may leave: a store that opens as it is, coins that are the balance less the
// prices of the looks owned, and save slots that are whole records or absent.
int checkAfterKill(const fs::path& data, const Shop& shop) {
  const fs::path file = data / "prefs" / platform::kStoreFileName;
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    EXPECT_EQ(entry.path().filename().string().find(".corrupt"), std::string::npos) << "set aside: " << entry.path();
  platform::SqliteStore store(file);
  const Coins coins = store.getInt("Coins", -1);
  int owned = 0;
  for (const PaidLook& look : shop.looks) owned += store.hasKey(look.key) ? 1 : 0;
  EXPECT_GE(coins, 0);
  EXPECT_EQ(coins + owned * shop.price, kBalance) << owned << " looks owned, " << coins << " coins";
  for (int slot = 1; slot <= kSlots; ++slot) {
    const fs::path record = data / ("Save" + std::to_string(slot) + ".xml");
    testing_support::expectWholeRecordOrAbsent(record);
    if (store.getInt("Save" + std::to_string(slot), 0) == 1) {
      EXPECT_TRUE(fs::exists(record)) << record;
    }
  }
  testing_support::expectWholeRecordOrAbsent(data / "lastDesign.xml");
  return owned;
}

// The game buying looks and saving designs, SIGKILLed at a random instant over and over;
// `make soak` runs it a thousand times, the short run keeps it working.
TEST(PurchaseKill, AGameKilledWhileBuyingAndSavingKeepsCoinsLooksAndRecordsWhole) {
  const long long kills = testing_support::soakCount("MIRELLE_SOAK_KILLS", 3);
  const Shop shop = readShop();
  ASSERT_GE(shop.looks.size(), 2u);
  ASSERT_GT(shop.price, 0);
  const testing_support::TempFolder root;
  const fs::path data = root / "data";
  fs::create_directories(data / "prefs");
  refund(data, shop);
  std::mt19937 random(static_cast<unsigned>(testing_support::soakCount("MIRELLE_SOAK_SEED", 20261224)));
  long long survived = 0, midPurchase = 0;
  for (long long round = 0; round < kills && !::testing::Test::HasFailure(); ++round) {
    SCOPED_TRACE("kill " + std::to_string(round + 1));
    std::ofstream(root / "playing.txt") << playingScript(shop, occupiedSlots(data), random);
    fs::remove(data / "lastDesign.xml");
    const pid_t game = testing_support::startHeadlessGame(data, root / "playing.txt");
    ASSERT_GT(game, 0);
    const bool started = testing_support::waitForFile(data / "lastDesign.xml", std::chrono::seconds(60));
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 500)(random)));
    const bool killed = testing_support::killAndReap(game);
    ASSERT_TRUE(started) << "the game never started playing";
    ASSERT_TRUE(killed) << "the game stopped before it was killed";
    const int owned = checkAfterKill(data, shop);
    if (owned > 0 && owned < static_cast<int>(shop.looks.size())) ++midPurchase;
    refund(data, shop);
    if (!::testing::Test::HasFailure()) ++survived;
  }
  testing_support::reportSoakFigure("kills survived", survived);
  testing_support::reportSoakFigure("of them between two purchases", midPurchase);
}

// A purchase is saved without waiting for the disk: a game killed right after it (a phone
// ending it, a crash) keeps the look and pays for it once, though only the store's log holds
// the purchase. Going to the background first syncs it into the file itself, where a power
// cut cannot take it back.
struct KilledAfter {
  const char* what;
  const char* beforeTheKill;  // script lines between the purchase and the design saved as the sign
  bool inTheFileAlone;
};

TEST(PurchaseKill, AGameKilledRightAfterAPurchaseKeepsItAtTheNextStart) {
  const Shop shop = readShop();
  ASSERT_FALSE(shop.looks.empty());
  const PaidLook& look = shop.looks.front();
  for (const KilledAfter& moment : {KilledAfter{"the purchase's save", "", false},
                                    KilledAfter{"going to the background", "pause\nresume\n", true}}) {
    SCOPED_TRACE(moment.what);
    const testing_support::TempFolder root;
    const fs::path data = root / "data";
    const fs::path file = data / "prefs" / platform::kStoreFileName;
    fs::create_directories(data / "prefs");
    refund(data, shop);
    std::ofstream(root / "buying.txt") << "clock 2026-06-01 10:00:00\nframes 1\ncall Managers GameManager.setMakeUp "
                                       << look.picture << "\nwait 0.5\npress PurchaseDialog/BuyButton\nwait 1.1\n"
                                       << moment.beforeTheKill
                                       << "call Managers GirlClass.fillWithData\ncall Managers GirlClass.SaveGirl\n"
                                          "wait 3600\n";
    const pid_t game = testing_support::startHeadlessGame(data, root / "buying.txt");
    ASSERT_GT(game, 0);
    const bool bought = testing_support::waitForFile(data / "Save1.xml", std::chrono::seconds(60));
    const bool killed = testing_support::killAndReap(game);
    ASSERT_TRUE(bought) << "the game never got past the purchase";
    ASSERT_TRUE(killed) << "the game stopped before it was killed";
    EXPECT_EQ(testing_support::entriesOfTheFileAlone(file).count(look.key), moment.inTheFileAlone ? 1u : 0u);
    platform::SqliteStore nextStart(file);
    EXPECT_TRUE(nextStart.hasKey(look.key));
    EXPECT_EQ(nextStart.getInt("Coins", -1), kBalance - shop.price);
  }
}

}  // namespace
