/*
 * Drives purchases through the loaded "GameScene" with scripted presses and then checks the
 * balance, the store, the dialog and the worn sprites. Most tests follow one path: put a balance
 * in the store, load the scene, bring a locked item to the centre, open the dialog, decide, and
 * look at what changed. The scene has to be loaded before the managers are reached, because the
 * helpers go through their static instance pointers. Scripts wait between opening the dialog and
 * pressing a button in it. The last test runs the game program itself twice to cover a restart.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "carousels/ScrollSnapManager.h"
#include "economy/CoinsManager.h"
#include "editor/Categories.h"
#include "editor/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/io/TempFolder.h"
#include "platform/log/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameScenePaths.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

using testing_support::kDressUp;
using testing_support::kMain;
using testing_support::readFile;
using testing_support::runGameProgram;
using testing_support::runScenario;
using testing_support::TestEngine;
namespace fs = std::filesystem;

namespace {

// Ends in a slash so that a child's path can be appended directly; the dialog node itself is
// addressed as "PurchaseDialog" without it.
const std::string kDialog = "PurchaseDialog/";
constexpr int kStartingCoins = 200;  // the scene's startingCoins
constexpr int kDressPrice = 100;     // the scene's price of "Dresses"
constexpr int kMakeUpPrice = 80;     // the scene's makeUp price: veil and make-up looks

// The real "GameScene" with a balance chosen by the test. In every carousel the first two
// items are free and the rest locked; make-up looks are all locked.
class CoinsScene : public ::testing::Test {
 protected:
  // The balance goes into the store before the scene loads, so the scene finds it there. A stored
  // 0 counts as a balance and does not fall back to the starting coins; the refusal case of
  // WaitingNavigation relies on that.
  void start(int coins) {
    game.store().setInt("Coins", coins);
    game.load("GameScene");
    game.frames(1);
  }
  void startFresh() {
    game.load("GameScene");
    game.frames(1);
  }
  void run(const std::string& script) { game.run(script); }

  std::string counter() { return game.text("CoinCounter/Text"); }
  bool dialogOpen() { return game.node("PurchaseDialog").getComponent<platform::Animator>()->getBool("IsOpen"); }
  // Owning an item means that its key exists, whatever value is stored under it. The key is the
  // item's name, a space and its colour, as in "dress02 FFFFFFFF".
  bool owned(const std::string& key) { return game.store().hasKey(key); }
  int linesContaining(const std::string& part) {
    int n = 0;
    for (const auto& line : platform::log().lines()) n += line.find(part) != std::string::npos;
    return n;
  }
  // Dereferences the manager's instance pointer, so call it only after start() or startFresh() has
  // loaded the scene.
  CoinsManager& coins() { return *CoinsManager::instance; }
  GameManager& editor() { return *GameManager::instance; }

  // Opens chooser `button` and steps its carousel to item `index` with taps on the right half.
  static std::string openWith(const std::string& button, int index) {
    // For index 2 this gives the press, a wait, and then two taps with a wait after each, which
    // centres the third item, the first locked one in a carousel. The script ends in a newline, so
    // a caller can append its next command directly.
    std::string script = "press " + button + "\nwait 1.2\n";
    for (int i = 0; i < index; ++i) script += "tap 500 480\nwait 1.2\n";
    return script;
  }
  // The dress-up screen with the third dress (dress02, locked) offered in the dialog.
  void offerThirdDress() {
    // The chooser button is pressed twice: openWith opens the carousel with it, and the second
    // press, with a locked item centred, brings up the offer.
    run("press MainCustomGirl/NextButton\nwait 1.5\n" + openWith("MainDressUp/DressesButton", 2) +
        "press MainDressUp/DressesButton");
    // An ASSERT macro returns without a value, so this helper has to be void. A failure here ends
    // the helper only, not the test that called it.
    ASSERT_TRUE(dialogOpen());
  }

  // gtest builds a new fixture for each test, so neither the store nor the scene carries over from
  // one test to the next.
  TestEngine game;
};

TEST_F(CoinsScene, AFirstStartShowsTheStartingCoinsAndWritesNoBalance) {
  startFresh();
  // One frame after the load the counter already shows the full amount; it does not run up from 0.
  EXPECT_EQ(counter(), std::to_string(kStartingCoins));
  EXPECT_EQ(coins().curCoins, kStartingCoins);
  EXPECT_FALSE(owned("Coins")) << "the balance is written only when it first changes";
  run("wait 1");
  EXPECT_EQ(counter(), std::to_string(kStartingCoins)) << "a counter at the balance stays";
}

struct Purchase {
  int coins;
  bool buys;
};

// CoinsScene already derives from Test, so only WithParamInterface is added; TestWithParam would
// bring in a second Test base.
class PurchaseByBalance : public CoinsScene, public ::testing::WithParamInterface<Purchase> {};

TEST_P(PurchaseByBalance, ExactlyThePriceBuysAndOneCoinShortBuysNothing) {
  const Purchase p = GetParam();
  start(p.coins);
  offerThirdDress();
  EXPECT_EQ(game.text(kDialog + "PriceBox/Price"), std::to_string(kDressPrice));
  // Taken once the dialog is open, so that saves made while loading and navigating are left out
  // and the difference belongs to the decision alone.
  const int savesBefore = game.store().savedCount();
  run("wait 1.2\npress PurchaseDialog/BuyButton");
  // The record is the carousel's own: read it before the carousel refills it next frame.
  const std::string offered = coins().dataToBuy.objName;
  game.frames(1);
  if (p.buys) {
    EXPECT_EQ(coins().curCoins, 0);
    EXPECT_EQ(game.store().savedCount(), savesBefore + 1) << "one save for key and balance";
    // The save count alone would not reveal a value written after that save; this check does.
    EXPECT_FALSE(game.store().hasPendingWrites());
    // These are the entries that reached a save, not the live values. A missing key makes at()
    // throw, and a balance stored as another type makes std::get throw, so either one fails the
    // test.
    const auto& saved = game.store().savedEntries();
    EXPECT_TRUE(saved.contains("dress02 FFFFFFFF"));
    EXPECT_EQ(std::get<std::int64_t>(saved.at("Coins")), 0);
    EXPECT_EQ(game.sprite(kDressUp + "dressesContainerDressUp"), "dress02");
    EXPECT_EQ(offered, "") << "the carousel's record is released after the purchase";
  } else {
    EXPECT_EQ(coins().curCoins, p.coins);
    EXPECT_FALSE(owned("dress02 FFFFFFFF"));
    // The default of -1 can never be a balance here, so a lost key would not be mistaken for a
    // real amount.
    EXPECT_EQ(game.store().getInt("Coins", -1), p.coins);
    EXPECT_EQ(game.store().savedCount(), savesBefore) << "a refusal writes nothing";
    // An empty slot on the doll shows "clear_texture", so this proves that the refused dress was
    // not put on.
    EXPECT_EQ(game.sprite(kDressUp + "dressesContainerDressUp"), "clear_texture");
    EXPECT_EQ(offered, "Dresses") << "a refusal keeps the offered record";
  }
  EXPECT_FALSE(dialogOpen()) << "the buy button closes the dialog either way";
}

// The two sides of the limit: 100 coins pay for the dress and leave 0, while 99 coins are refused
// and stay 99.
INSTANTIATE_TEST_SUITE_P(Balances, PurchaseByBalance,
                         ::testing::Values(Purchase{kDressPrice, true}, Purchase{kDressPrice - 1, false}));

TEST_F(CoinsScene, AfterAPurchaseTheCounterRunsDownOneCoinPerFrameWhileTheBalanceIsFinal) {
  // 150 - 100 leaves 50, so the counter has 100 steps to go: one in the frame of the purchase,
  // down to 149, and 99 more in the loop, from 148 to 50.
  start(150);
  offerThirdDress();
  run("wait 1.2\npress PurchaseDialog/BuyButton");
  EXPECT_EQ(coins().curCoins, 50);
  EXPECT_EQ(game.store().getInt("Coins", -1), 50);
  EXPECT_EQ(counter(), "149") << "the counter moves one coin a frame, from the frame of the purchase";
  for (int shown = 148; shown >= 50; --shown) {
    game.frames(1);
    // ASSERT stops at the first wrong frame; with EXPECT one slipped step could be reported for
    // every frame after it.
    ASSERT_EQ(counter(), std::to_string(shown));
  }
  // A counter that ran past the balance would show 45 after these five frames.
  game.frames(5);
  EXPECT_EQ(counter(), "50") << "it stops at the balance";
}

TEST_F(CoinsScene, TheLockOverlayOfTheCentredItemOffersItLikeTheCategoryButton) {
  start(kStartingCoins);
  // Item02 is the third shoe, the one that openWith has just centred. The press lands on its lock
  // overlay instead of on ShoesButton again, and has to lead to the same offer.
  run("press MainCustomGirl/NextButton\nwait 1.5\n" + openWith("MainDressUp/ShoesButton", 2) +
      "press MainDressUp/Shoes/Viewport/Content/Item02/LockItem");
  ASSERT_TRUE(dialogOpen());
  EXPECT_EQ(game.sprite(kDialog + "ItemPicture"), "shoesf03");
  EXPECT_EQ(game.color(kDialog + "ItemPicture"), "FFFFFFFF") << "shoes carry their own colours";
  run("wait 1.2\npress PurchaseDialog/BuyButton\nframes 1");
  // One key covers the pair: only the front's name is looked up as owned, yet the matching back
  // part, shoesb03, is put on together with it.
  EXPECT_TRUE(owned("shoesf03 FFFFFFFF"));
  EXPECT_EQ(game.sprite(kDressUp + "shoesContainerDressUp"), "shoesf03");
  EXPECT_EQ(game.sprite(kDressUp + "shoesContainerBackDressUp"), "shoesb03");
  EXPECT_FALSE(game.active("MainDressUp/Shoes/Viewport/Content/Item02/LockItem")) << "the lock is gone the next frame";
}

// A refusal has no button of its own: it is a press on the buy button with a balance of 0.
enum class Decision { buy, cancel, refuse };

class WaitingNavigation : public CoinsScene, public ::testing::WithParamInterface<Decision> {};

// The next button pressed with a locked hair centred waits for the dialog (the load button
// sits under the hair chooser's cancel button, out of a finger's reach); whatever the player
// decides, the dress-up screen then opens exactly once.
TEST_P(WaitingNavigation, GoesOnOnceAfterTheDecision) {
  const Decision decision = GetParam();
  start(decision == Decision::refuse ? 0 : kStartingCoins);
  run(openWith("MainCustomGirl/HairButton", 3) + "press MainCustomGirl/NextButton");
  ASSERT_TRUE(dialogOpen());
  // While the dialog is open the wish to go on is kept as Buttons::nextmain and the black screen
  // has not started. The decision has to resume it from here.
  ASSERT_EQ(editor().current(), Buttons::nextmain);
  ASSERT_FALSE(game.active("BlackScreen"));
  run(decision == Decision::cancel ? "wait 1.2\npress PurchaseDialog/CloseButton"
                                   : "wait 1.2\npress PurchaseDialog/BuyButton");
  // The kept request is cleared in the same step that starts the black screen, so nothing is left
  // over that could start the change of screen again.
  EXPECT_EQ(editor().current(), Buttons::closed);
  EXPECT_TRUE(game.active("BlackScreen"));
  run("wait 1.5");
  EXPECT_TRUE(game.active("MainDressUp"));
  EXPECT_FALSE(game.active("BlackScreen")) << "the black screen ran once and went";
  EXPECT_FALSE(game.active("MainCustomGirl"));
  // The centred hair costs 70, so buying leaves 200 - 70 = 130; a cancel leaves 200 and a refusal
  // leaves 0.
  EXPECT_EQ(coins().curCoins,
            decision == Decision::buy ? kStartingCoins - 70 : (decision == Decision::refuse ? 0 : kStartingCoins));
}

INSTANTIATE_TEST_SUITE_P(Decisions, WaitingNavigation,
                         ::testing::Values(Decision::buy, Decision::cancel, Decision::refuse));

TEST_F(CoinsScene, WithNothingWaitingADecisionNavigatesNowhere) {
  // This offer is opened from a chooser and not by leaving the screen, so no request is waiting,
  // and closing the dialog must not start the black screen.
  start(kStartingCoins);
  offerThirdDress();
  run("wait 1.2\npress PurchaseDialog/CloseButton");
  EXPECT_EQ(coins().dataToBuy.objName, "") << "a cancel releases the record";
  run("wait 1.2");
  EXPECT_EQ(editor().current(), Buttons::closed);
  EXPECT_TRUE(game.active("MainDressUp"));
  EXPECT_FALSE(game.active("BlackScreen"));
  EXPECT_FALSE(owned("dress02 FFFFFFFF"));
}

TEST_F(CoinsScene, TheVeilIsSoldAtTheMakeUpPriceWithItsOwnBackPart) {
  start(kStartingCoins);
  // The seventh veil is the first veil's shape in peach: a pair of its own, veilfr07 and veilbk07.
  run("press MainCustomGirl/NextButton\nwait 1.5\n" + openWith("MainDressUp/HairAccessories3FrontButton", 6) +
      "press MainDressUp/HairAccessories3FrontButton");
  ASSERT_TRUE(dialogOpen());
  EXPECT_EQ(game.text(kDialog + "PriceBox/Price"), std::to_string(kMakeUpPrice));
  // The number is checked beside the text so that the price shown and the manager's value cannot
  // drift apart.
  EXPECT_EQ(coins().value, kMakeUpPrice);
  EXPECT_EQ(game.sprite(kDialog + "ItemPicture"), "veilfr07");
  EXPECT_EQ(game.sprite(kDialog + "BackPicture"), "veilbk07");
  EXPECT_EQ(game.color(kDialog + "BackPicture"), "FFFFFFFF");
}

TEST_F(CoinsScene, ABackPartWithoutAMatchingNameKeepsThePreviousOneAndOtherCategoriesClearIt) {
  start(kStartingCoins);
  run("press MainCustomGirl/NextButton\nwait 1.5\n" + openWith("MainDressUp/ShoesButton", 2) +
      "press MainDressUp/ShoesButton\nwait 1.2\npress PurchaseDialog/CloseButton\nwait 1.2");
  // Closing the dialog does not clear its back picture. This leftover is the starting point for
  // the case without a match below.
  ASSERT_EQ(game.sprite(kDialog + "BackPicture"), "shoesb03");

  // A shoe whose name pairs with no back image, shown with a picture that has no second one.
  MyType unmatched{&game.image("MainDressUp/Shoes/ShoesBack/Content/Back00"), "FFFFFFFF", "shoes_99", "Shoes",
                   categories::named("Shoes")};
  coins().buyFromScrollEnd(unmatched);
  EXPECT_EQ(game.sprite(kDialog + "BackPicture"), "shoesb03") << "no match keeps what the last dialog showed";
  EXPECT_EQ(game.color(kDialog + "BackPicture"), "FFFFFFFF");
  EXPECT_EQ(game.sprite(kDialog + "ItemPicture/Image"), "clear_texture") << "no second picture on the item";
  // The price follows the category: a shoe with an unknown name still costs what shoes cost.
  EXPECT_EQ(game.text(kDialog + "PriceBox/Price"), "60");

  coins().buyFromScrollEnd(unmatched);  // the dialog was open: this closes it
  EXPECT_FALSE(dialogOpen());
  run("wait 1.2\n" + openWith("MainDressUp/BeltsButton", 2) + "press MainDressUp/BeltsButton");
  ASSERT_TRUE(dialogOpen());
  // A belt has no back part, so the picture is cleared here instead of kept; otherwise the shoe's
  // back would still show behind the belt.
  EXPECT_EQ(game.sprite(kDialog + "BackPicture"), "clear_texture");
  EXPECT_EQ(game.sprite(kDialog + "ItemPicture/Image"), "belt03_gems");
}

// An earring is offered as its tile shows it, one of the pair up close, and worn as itself;
// the next item without a close-up shows its own pictures whole.
TEST_F(CoinsScene, TheDialogShowsASmallItemUpCloseAsItsTileDoes) {
  start(kStartingCoins);
  run("press MainCustomGirl/NextButton\nwait 1.5\n" + openWith("MainDressUp/EaringsButton", 2) +
      "press MainDressUp/EaringsButton");
  ASSERT_TRUE(dialogOpen());
  const std::string tile = "MainDressUp/Earings/Viewport/Content/Item02";
  EXPECT_EQ(game.sprite(kDialog + "ItemPicture"), game.sprite(tile));
  EXPECT_EQ(game.image(kDialog + "ItemPicture").sourceRect(), game.image(tile).sourceRect());
  EXPECT_EQ(game.image(kDialog + "ItemPicture/Image").sourceRect(), game.image(tile + "/Image").sourceRect());
  const platform::Rect frame = game.image(kDialog + "ItemPicture").sourceRect();
  // An empty Rect stands for the whole picture, so its width of 0 would pass the upper limit in
  // the next check. This lower limit rules that out.
  EXPECT_GT(frame.width, 0) << "earrings are shown up close";
  EXPECT_LT(frame.width, game.image(tile).sprite().layout().size.x / 2) << "one of the pair";
  EXPECT_EQ(game.image(kDialog + "ItemPicture").shownSprite().layout().canvas, frame.size());

  // A make-up look shows the face whole, in the box the scene gives the picture.
  const platform::Vec2 earring = game.node(kDialog + "ItemPicture").rect().sizeDelta;
  run("wait 1.2\npress PurchaseDialog/CloseButton\nwait 1.2\npress MainDressUp/BackButton\nwait 1.5\n"
      "press MainCustomGirl/MakeUpButton\nwait 1.2\npress MainCustomGirl/MakeUpPanel/makeUpContent/MakeUp03");
  ASSERT_TRUE(dialogOpen());
  EXPECT_EQ(game.sprite(kDialog + "ItemPicture"), "Ui_face03");
  EXPECT_EQ(game.image(kDialog + "ItemPicture").sourceRect(), platform::Rect{}) << "the look's face whole";
  EXPECT_EQ(game.image(kDialog + "ItemPicture/Image").sourceRect(), platform::Rect{}) << "nor a pendant's frame";
  EXPECT_GT(game.node(kDialog + "ItemPicture").rect().sizeDelta.x, earring.x) << "the scene's box again";

  run("wait 1.2\npress PurchaseDialog/CloseButton\nwait 1.2\npress MainCustomGirl/MakeUpButton\nwait 1.2\n"
      "press MainCustomGirl/NextButton\nwait 1.5\n" +
      openWith("MainDressUp/NecklaceButton", 2) + "press MainDressUp/NecklaceButton");
  ASSERT_TRUE(dialogOpen());
  // The same two images showed the earring up close earlier in this test, so the flag and the
  // frame are both checked for traces of it.
  EXPECT_FALSE(game.image(kDialog + "ItemPicture").closeUp());
  EXPECT_FALSE(game.image(kDialog + "ItemPicture/Image").closeUp());
  EXPECT_EQ(game.image(kDialog + "ItemPicture").sourceRect(), platform::Rect{});
  EXPECT_EQ(game.sprite(kDialog + "ItemPicture/Image"), "necklace03_gems");
}

TEST_F(CoinsScene, ASecondOpenOfTheDialogClosesIt) {
  start(kStartingCoins);
  // Calls the manager directly with a name and a colour, so no carousel has to be open. The second
  // identical call acts as a toggle and closes the dialog.
  coins().askForBuyAll("dress03", "C9A8F0FF");
  EXPECT_TRUE(dialogOpen());
  coins().askForBuyAll("dress03", "C9A8F0FF");
  EXPECT_FALSE(dialogOpen());
  // IsOpen only tells what the animator has been asked for; after the wait the node itself has to
  // be inactive as well.
  run("wait 1.1");
  EXPECT_FALSE(game.active("PurchaseDialog"));
}

// The button is the name of a child of PurchaseDialog. A false bought covers two cases: too few
// coins, and closing the dialog with enough of them.
struct MakeUpCase {
  int coins;
  const char* button;
  bool bought;
};

class MakeUpPurchase : public CoinsScene, public ::testing::WithParamInterface<MakeUpCase> {};

TEST_P(MakeUpPurchase, TheTriedLookIsAppliedOnlyWhenBoughtAndThePreviewIsClearedAfterAnyDecision) {
  const MakeUpCase c = GetParam();
  start(c.coins);
  const std::string look = "MainCustomGirl/MakeUpPanel/makeUpContent/MakeUp03";
  // Make-up looks are all locked and sit in a panel, not a carousel, so a single press on one
  // opens the dialog.
  run("press MainCustomGirl/MakeUpButton\nwait 1.2\npress " + look);
  ASSERT_TRUE(dialogOpen());
  EXPECT_EQ(game.sprite(kDialog + "ItemPicture"), "Ui_face03");
  EXPECT_EQ(game.color(kDialog + "ItemPicture"), "FFFFFFFF");
  EXPECT_EQ(game.sprite(kDialog + "ItemPicture/Image"), "clear_texture");
  EXPECT_EQ(game.text(kDialog + "PriceBox/Price"), std::to_string(kMakeUpPrice));
  run(std::string("wait 1.2\npress PurchaseDialog/") + c.button);
  EXPECT_FALSE(editor().askToBuy);
  // The tried look has a container of its own, apart from the one for the bought look. It is
  // emptied after every decision, and makeUpContainer becomes active only through a purchase.
  EXPECT_EQ(game.sprite(kMain + "makeUpContainerPreview"), "clear_texture");
  EXPECT_EQ(owned("Ui_face03 FFFFFFFF"), c.bought);
  EXPECT_EQ(game.active(kMain + "makeUpContainer"), c.bought);
  EXPECT_EQ(game.active(look + "/Image/Lock"), !c.bought);
  if (c.bought) {
    EXPECT_EQ(game.sprite(kMain + "makeUpContainer"), "Ui_face03");
  }
  EXPECT_EQ(coins().curCoins, c.bought ? c.coins - kMakeUpPrice : c.coins);
}

// 80 coins buy the look and leave 0, 79 are refused, and closing the dialog with 80 keeps all 80.
INSTANTIATE_TEST_SUITE_P(Decisions, MakeUpPurchase,
                         ::testing::Values(MakeUpCase{kMakeUpPrice, "BuyButton", true},
                                           MakeUpCase{kMakeUpPrice - 1, "BuyButton", false},
                                           MakeUpCase{kMakeUpPrice, "CloseButton", false}));

TEST_F(CoinsScene, TheWalkthroughBuysALockedDressOnTheTestEngine) {
  startFresh();
  runScenario(game, "economy", "buy_locked_dress.txt");
  EXPECT_TRUE(fs::exists(game.outFolder() / "purchase_dialog.png"));
  // On this non-const object a missing key reads as null, which equals neither expected value, so
  // the comparisons below also prove that both keys were stored.
  auto dump = nlohmann::json::parse(readFile(game.outFolder() / "bought_dress.json"));
  EXPECT_EQ(dump["store"]["Coins"], kStartingCoins - kDressPrice);
  EXPECT_EQ(dump["store"]["dress02 FFFFFFFF"], "");
}

// The game binary, run twice over one data folder: the purchase of the first run is
// still there in the second.
TEST(CoinsRestart, ThePurchaseAndTheBalanceSurviveARestart) {
  const testing_support::TempFolder root;
  // dailyGrant gives a step on a first start, so the folder is prepared before the first run;
  // coins granted there would mix with the balance being followed.
  testing_support::skipDailyReward(root / "data");
  EXPECT_EQ(runGameProgram("economy", "buy_locked_dress.txt", root / "data", root / "out"), 0);
  EXPECT_EQ(runGameProgram("economy", "restart_keeps_dress.txt", root / "data", root / "out"), 0);
}

}  // namespace
