// The carousels of the real "GameScene", driven through the harness on a 540 x 960 screen
// (half the layout size: one layout unit is half a pixel). Items sit 230 units apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "carousels/ClothesBackground.h"
#include "carousels/ScrollSnapManager.h"
#include "carousels/ShoesBackground.h"
#include "carousels/Unlocker.h"
#include "editor/Categories.h"
#include "editor/GameManager.h"
#include "editor/ObjectContainer.h"
#include "platform/anim/Animator.h"
#include "platform/harness/StateDump.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

using testing_support::runScenario;
using testing_support::TestEngine;
namespace fs = std::filesystem;

namespace {

constexpr float kSpacing = 230;

// " Y": the screen height (pixels, y down) of the middle of a carousel's strip, where a finger drags it
// (the panels of the categories worn on the legs and feet open at the top of the screen).
std::string onStrip(TestEngine& engine, const std::string& path) {
  // The result starts with a space so that it can follow an x directly, as in "touch began 450" +
  // y. The cast drops the fraction, so the script gets a whole pixel inside the strip.
  const auto r = platform::screenRect(engine.node(path + "/Viewport"));
  return " " + std::to_string(static_cast<int>(r.y + r.height / 2));
}

class CarouselScene : public ::testing::Test {
 protected:
  void start() {
    game.load("GameScene");
    game.frames(1);
    game.run("wait 1");
  }
  // Opens a dress-up category from the start of the game and lets the panel settle.
  void openDressUp(const std::string& category) {
    start();
    game.run("press MainCustomGirl/NextButton\nwait 1.5\npress MainDressUp/" + category + "Button\nwait 1.5");
  }
  ScrollSnapManager& carousel(const std::string& path) { return *game.node(path).getComponent<ScrollSnapManager>(); }
  float stripX(const std::string& path) { return game.node(path + "/Viewport/Content").rect().anchoredPosition.x; }
  const MyType& handedOver() { return GameManager::instance->pendingRecord(); }
  bool handsShown() { return ObjectContainer::instance->hands.dressUp->activeSelf(); }
  bool logged(const std::string& line) {
    for (const auto& l : platform::log().lines())
      if (l == line) return true;
    return false;
  }
  // One touch through the input gate: began, then ended `moved` pixels to the right.
  void touch(float x, float y, float moved = 0) {
    auto at = [](float v) { return std::to_string(v); };
    game.run("touch began " + at(x) + " " + at(y) + "\ntouch ended " + at(x + moved) + " " + at(y));
  }

  TestEngine game;
};

const std::string kShoes = "MainDressUp/Shoes";

TEST_F(CarouselScene, DraggingFollowsTheFingerAndReleasingSnapsToTheNearestItem) {
  openDressUp("Shoes");
  auto& shoes = carousel(kShoes);
  EXPECT_EQ(shoes.imageDistance, 230);
  const std::string y = onStrip(game, kShoes);
  // The move from 450 to 400 only starts the drag, and 400 becomes its zero point. The next 100
  // pixels to 300 are then worth 200 layout units, since the screen is half the layout size.
  game.run("touch began 450" + y + "\ntouch moved 400" + y + "\ntouch moved 300" + y);
  EXPECT_TRUE(shoes.dragging);
  EXPECT_FLOAT_EQ(stripX(kShoes), -(400 - 300) * 2.0f)
      << "one to one from where the finger had moved far enough to drag";
  EXPECT_EQ(handedOver().itemName, "shoesf01") << "nothing is handed over while dragged";
  // Lifting at 150 leaves the strip (400 - 150) * 2 = 500 units along, 40 from item 2 at 460 and
  // 190 from item 3 at 690. The wait gives the strip time to ease onto the item, hence the half
  // unit of tolerance below.
  game.run("touch moved 150" + y + "\ntouch ended 150" + y + "\nwait 2");
  EXPECT_FALSE(shoes.dragging);
  EXPECT_EQ(shoes.minImageNum, 2) << "500 units is nearest to item 2 at 460";
  EXPECT_NEAR(stripX(kShoes), -2 * kSpacing, 0.5f);
  EXPECT_EQ(handedOver().itemName, "shoesf03");
  EXPECT_EQ(&handedOver(), &shoes.data) << "the editor holds the carousel's own record";
}

TEST_F(CarouselScene, OfTwoEquidistantItemsTheHigherIndexIsCentred) {
  openDressUp("Shoes");
  auto& shoes = carousel(kShoes);
  // The strip has to count as dragged while the frame runs; at rest it would be eased towards an
  // item, and the exact tie would be lost before it is measured.
  shoes.StartDrag();
  // Half of 230 puts the strip at -115, which is 115 units from item 0 and 115 from item 1.
  shoes.panel->anchoredPosition.x = -kSpacing / 2;
  game.frames(1);
  EXPECT_FLOAT_EQ(shoes.distance[0], shoes.distance[1]);
  EXPECT_EQ(shoes.minImageNum, 1);
}

TEST_F(CarouselScene, TapsStepOneItemOnlyInTheMiddleBandAndWithoutMoving) {
  openDressUp("Shoes");
  auto& shoes = carousel(kShoes);
  const int last = static_cast<int>(shoes.images.size()) - 1;
  // One tap and its outcome: startItem is centred beforehand, item is the index expected
  // afterwards, and a null logLine means that no step in either direction may be logged.
  struct Case {
    const char* what;
    int startItem;
    float x, y, moved;
    int item;
    const char* logLine;
  };
  // On this screen the band runs from 960 / 6 = 160 down to 800, so 150 and 805 fall outside and
  // 161 inside. The halves meet at 270. Nine pixels of movement still make a tap and ten do not,
  // and the -12 row shows that the direction of the movement does not matter.
  const Case cases[] = {
      {"right side", 0, 400, 500, 0, 1, "Desno"},
      {"left side", 2, 100, 500, 0, 1, "Levo"},
      {"exactly half the width is the left side", 2, 270, 500, 0, 1, "Levo"},
      {"left at the first item", 0, 100, 500, 0, 0, nullptr},
      {"right at the last item", last, 400, 500, 0, last, nullptr},
      {"began in the top sixth", 0, 400, 150, 0, 0, nullptr},
      {"began in the bottom sixth", 0, 270, 805, 0, 0, nullptr},  // between two category buttons
      {"just inside the band", 0, 400, 161, 0, 1, "Desno"},
      {"moved 9 pixels", 0, 400, 500, 9, 1, "Desno"},
      {"moved 10 pixels", 0, 400, 500, 10, 0, nullptr},
      {"moved 12 pixels back", 0, 400, 500, -12, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Placing the strip exactly on an item, such as -460 for item 2, leaves nothing to ease, so
    // the two frames only have to find the centred item again. The assertion below makes sure that
    // the tap starts from there.
    shoes.panel->anchoredPosition.x = -c.startItem * kSpacing;
    game.frames(2);
    ASSERT_EQ(shoes.minImageNum, c.startItem);
    // Without this, the "Desno" or "Levo" of an earlier row would still be found and would decide
    // this row's log check.
    platform::log().clearLines();
    touch(c.x, c.y, c.moved);
    game.frames(2);  // the input gate copies touches after the carousels' frame, so they see a touch a frame
                     // later; the centred item is looked for again on the frame after the step
    EXPECT_EQ(shoes.minImageNum, c.item);
    EXPECT_EQ(shoes.touchOrigin.x, -1) << "forgotten once the touch ended";
    if (c.logLine)
      EXPECT_TRUE(logged(c.logLine));
    else
      EXPECT_FALSE(logged("Desno") || logged("Levo"));
  }
}

TEST_F(CarouselScene, OnTheTapFrameTheOldItemIsHandedOverAndTheNewOneFromTheNextFrame) {
  openDressUp("Shoes");
  auto& shoes = carousel(kShoes);
  game.run("touch began 400 500\ntouch ended 400 500");
  ASSERT_TRUE(logged("Desno")) << "the input gate copies the touches first: the step comes in the frame of the lift";
  EXPECT_FLOAT_EQ(stripX(kShoes), -kSpacing) << "the jump is immediate and not eased back on the tap frame";
  EXPECT_EQ(shoes.minImageNum, 0);
  EXPECT_EQ(handedOver().itemName, "shoesf01");
  game.frames(1);
  EXPECT_EQ(shoes.minImageNum, 1);
  EXPECT_EQ(handedOver().itemName, "shoesf02");
  EXPECT_EQ(handedOver().color, "FFFFFFFF");
  EXPECT_EQ(handedOver().objName, "Shoes");
  EXPECT_EQ(handedOver().category, categories::named("Shoes")) << "the carousel's own row";
}

// A strip at rest skips measuring its items; anything that moves them against the centre
// marker (the marker itself, the panel around the strip, a new screen size) is still seen.
TEST_F(CarouselScene, AStripAtRestSeesTheCentreOrThePanelMove) {
  openDressUp("Shoes");
  auto& shoes = carousel(kShoes);
  game.run("wait 2");
  ASSERT_EQ(shoes.minImageNum, 0);
  auto lockPressable = [&](int item) {
    return shoes.lockedImage[item]->node().getComponent<platform::Button>()->interactable();
  };
  ASSERT_TRUE(lockPressable(0));
  shoes.center->rect().anchoredPosition.x += kSpacing;
  game.frames(1);
  EXPECT_EQ(shoes.minImageNum, 1) << "the marker moved one spacing to the right";
  EXPECT_TRUE(lockPressable(1));
  EXPECT_FALSE(lockPressable(0));
  shoes.center->rect().anchoredPosition.x -= kSpacing;
  game.run("wait 2");
  ASSERT_EQ(shoes.minImageNum, 0);
  shoes.StartDrag();  // the strip stays still; the panel carrying it slides
  game.node(kShoes + "/Viewport").rect().anchoredPosition.x -= 2 * kSpacing;
  game.frames(1);
  EXPECT_EQ(shoes.minImageNum, 2);
  shoes.EndDrag();
  game.node(kShoes + "/Viewport").rect().anchoredPosition.x += 2 * kSpacing;
  game.run("wait 2");
  EXPECT_EQ(shoes.minImageNum, 0);
  EXPECT_EQ(handedOver().itemName, "shoesf01");
}

TEST_F(CarouselScene, ClosingACategoryPutsTheStripBackAndReopeningHandsOverItsFirstItem) {
  openDressUp("Necklace");
  const std::string necklace = "MainDressUp/Necklace";
  // Two taps on the right half step from item 0 to item 2, so the strip is at -460 when the
  // category is closed and its return to 0 can be told from never having moved.
  game.run("tap 400 500\ntap 400 500\nwait 1.2");
  ASSERT_EQ(carousel(necklace).minImageNum, 2);
  game.run("press MainDressUp/NecklaceButton\nwait 1.5");
  EXPECT_FALSE(game.node(necklace).activeSelf());
  EXPECT_FLOAT_EQ(stripX(necklace), 0);
  EXPECT_TRUE(handsShown());
  // The third necklace is locked: the confirmation offered it; the player declines.
  game.run("press PurchaseDialog/CloseButton\nwait 1.2\npress MainDressUp/NecklaceButton");
  // A single frame is enough: the record is already that of the first necklace, long before the
  // panel has finished opening.
  game.frames(1);
  EXPECT_EQ(carousel(necklace).minImageNum, 0);
  EXPECT_EQ(handedOver().itemName, "necklace01");
  EXPECT_EQ(handedOver().objName, "Necklace");
}

TEST_F(CarouselScene, LocksFollowOwnershipOfTheCentredItemFromTheNextFrame) {
  openDressUp("Shoes");
  // Node names count from zero while sprite names count from one, so Item02 shows shoesf03. Bg02
  // is the background that belongs to the same index and is switched together with the lock.
  const std::string item2 = kShoes + "/Viewport/Content/Item02";
  const std::string bg2 = kShoes + "/Viewport/Content/BgHolder/Bg02";
  EXPECT_FALSE(game.node(kShoes + "/Viewport/Content/Item00/LockItem").activeSelf()) << "unlocked for a new player";
  EXPECT_TRUE(game.node(item2 + "/LockItem").activeSelf());
  EXPECT_TRUE(game.node(bg2).activeSelf());
  game.run("tap 400 500\ntap 400 500\nwait 1.2");
  auto& lock = *game.node(item2 + "/LockItem").getComponent<platform::Button>();
  EXPECT_TRUE(lock.interactable()) << "only the centred item's lock can be pressed";
  EXPECT_FALSE(
      game.node(kShoes + "/Viewport/Content/Item03/LockItem").getComponent<platform::Button>()->interactable());
  // Ownership is looked up by a key made of the sprite name, a space and the colour. The carousel
  // reads it once a frame, so the lock is still active on the next line and disappears only after
  // a frame has run.
  game.store().setString("shoesf03 FFFFFFFF", "");  // bought
  EXPECT_TRUE(game.node(item2 + "/LockItem").activeSelf());
  game.frames(1);
  EXPECT_FALSE(game.node(item2 + "/LockItem").activeSelf());
  EXPECT_FALSE(game.node(bg2).activeSelf());
}

// The lock signs show ownership as the store has it in every frame, not only the centred
// item's: what the player sees beside the centred item is right too. Only the centred
// item's lock reacts to a finger, from the frame it is centred.
TEST_F(CarouselScene, EveryLockFollowsOwnershipAtOnceAndOnlyTheCentredOneReacts) {
  game.store().setInt("Coins", 1000);
  openDressUp("Shoes");
  const std::string content = kShoes + "/Viewport/Content/";
  auto item = [&](int i) { return content + "Item0" + std::to_string(i); };
  auto locked = [&](int i) { return game.node(item(i) + "/LockItem").activeSelf(); };
  game.run("tap 400 500\ntap 400 500\nwait 1.2");
  ASSERT_EQ(carousel(kShoes).minImageNum, 2);
  ASSERT_TRUE(locked(2));
  ASSERT_TRUE(locked(3));
  EXPECT_THROW(game.run("press " + item(3) + "/LockItem"), platform::ScriptError)
      << "the lock beside the centred item is on screen but does not react";
  game.run("press " + item(2) + "/LockItem\nwait 1.2\npress PurchaseDialog/BuyButton");
  EXPECT_TRUE(game.store().hasKey("shoesf03 FFFFFFFF"));
  game.frames(1);
  EXPECT_FALSE(locked(2)) << "bought: its lock is gone from the next frame";
  EXPECT_TRUE(locked(3));
  // An item beside the centred one becomes owned: its lock and background go without it
  // being centred.
  game.run("set \"shoesf04 FFFFFFFF\" \"\"\nframes 1");
  EXPECT_FALSE(locked(3));
  EXPECT_FALSE(game.node(content + "BgHolder/Bg03").activeSelf());
  EXPECT_TRUE(locked(4));
  game.run("wait 1.2\ntap 400 500\ntap 400 500\nframes 1");
  ASSERT_EQ(carousel(kShoes).minImageNum, 4);
  game.run("press " + item(4) + "/LockItem");  // reacts in the frame it is centred, still easing in
  EXPECT_TRUE(ObjectContainer::instance->buyPanelDressUp->activeSelf());
}

TEST_F(CarouselScene, PressingTheCentredLockOffersTheItemAndTheTapIsNotAStep) {
  openDressUp("Shoes");
  game.run("tap 400 500\ntap 400 500\nwait 1.2");
  platform::log().clearLines();
  // The press on the lock is also a touch inside the band where taps step. The index has to stay
  // at 2 to show that opening the panel keeps that touch from moving the strip.
  game.tapNode(kShoes + "/Viewport/Content/Item02/LockItem");
  game.run("frames 2");
  EXPECT_TRUE(ObjectContainer::instance->buyPanelDressUp->activeSelf());
  EXPECT_EQ(carousel(kShoes).minImageNum, 2) << "taps are ignored while the purchase panel is open";
}

// One engine at a time: each category gets a fresh game of its own.
TEST(CarouselHands, TheHandsLayerFollowsTheCategoryRules) {
  struct Case {
    const char* category;
    bool hiddenWhileDragged;
    bool shownAtRestOnLocked;
  };
  const Case cases[] = {
      {"Dresses", true, false}, {"TShirt", true, false},   {"BottomParts", true, false}, {"Belts", false, false},
      {"Purses", false, false}, {"Necklace", false, true}, {"Shoes", false, true},       {"Glasses", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    TestEngine fresh;
    fresh.load("GameScene");
    fresh.run("frames 1\nwait 1\npress MainCustomGirl/NextButton\nwait 1.5\npress MainDressUp/" +
              std::string(c.category) + "Button\nwait 1.5");
    auto* hands = ObjectContainer::instance->hands.dressUp;
    EXPECT_TRUE(hands->activeSelf()) << "item 0 is owned";
    const std::string y = onStrip(fresh, "MainDressUp/" + std::string(c.category));
    fresh.run("touch began 450" + y + "\ntouch moved 420" + y + "\ntouch moved 400" + y);
    EXPECT_EQ(hands->activeSelf(), !c.hiddenWhileDragged);
    fresh.run("touch moved 30" + y + "\ntouch ended 30" + y + "\nwait 1.5");  // to a locked item
    ASSERT_GE(fresh.node("MainDressUp/" + std::string(c.category)).getComponent<ScrollSnapManager>()->minImageNum, 2);
    EXPECT_EQ(hands->activeSelf(), c.shownAtRestOnLocked);
  }
}

TEST_F(CarouselScene, TheBackStripFollowsTheFrontStripAndClosesWithIt) {
  openDressUp("Shoes");
  auto& back = game.node(kShoes + "/ShoesBack/Content");
  auto* backAnimator = game.node(kShoes + "/ShoesBack").getComponent<platform::Animator>();
  // The back strip has an animator of its own, opened here by hand so that the end of the test can
  // show it being closed by the front panel.
  backAnimator->setBool("IsOpen", true);
  const std::string y = onStrip(game, kShoes);
  // The drag counts from 400, so ending at 310 moves the strip (400 - 310) * 2 = 180 units.
  // Released there, it is 50 units from item 1 and 180 from item 0, which is why the back picture
  // becomes shoesb02.
  game.run("touch began 450" + y + "\ntouch moved 400" + y + "\ntouch moved 310" + y);
  ASSERT_FLOAT_EQ(stripX(kShoes), -180);
  game.frames(1);  // the dispatcher moves the front strip after the back strip's frame
  EXPECT_FLOAT_EQ(back.rect().anchoredPosition.x, -180);
  game.run("touch ended 310" + y + "\nwait 1.5");
  EXPECT_FLOAT_EQ(back.rect().anchoredPosition.x, stripX(kShoes));
  EXPECT_EQ(ShoesBackground::instance->minImageNum, carousel(kShoes).minImageNum);
  EXPECT_EQ(ShoesBackground::instance->getBackImage()->spriteName(), "shoesb02");
  EXPECT_EQ(ShoesBackground::instance->getImages().size(), carousel(kShoes).images.size());
  EXPECT_TRUE(backAnimator->getBool("IsOpen"));
  // Only the front animator is told to close; the back flag has to follow without being set by the
  // test.
  game.node(kShoes).getComponent<platform::Animator>()->setBool("IsOpen", false);
  game.frames(1);
  EXPECT_FALSE(backAnimator->getBool("IsOpen")) << "closes with the front panel by the next frame";
}

TEST_F(CarouselScene, ConfirmingOwnedShoesAndVeilsPutsFrontAndBackPartsOnTheStage) {
  game.store().setString("shoesf02 FFFFFFFF", "");
  openDressUp("Shoes");
  // One tap centres item 1, and the second press of the category button closes the panel and
  // dresses the doll. Because the item is owned, no purchase dialog stands between the press and
  // the stage.
  game.run("tap 400 500\nwait 1.2\npress MainDressUp/ShoesButton\nwait 1.2");
  const std::string stage = "MainDressUp/DressUpStage/";
  auto sprite = [&](const std::string& layer) {
    return game.node(stage + layer).getComponent<platform::Image>()->spriteName();
  };
  EXPECT_EQ(sprite("shoesContainerDressUp"), "shoesf02");
  EXPECT_EQ(sprite("shoesContainerDressUp/Image"), "shoesf02_bow");
  EXPECT_EQ(sprite("shoesContainerBackDressUp"), "shoesb02");
  // The veil takes the same path as the shoes: one tap to item 1, then confirming by closing. Its
  // front and back pictures go to two separate stage layers, and both must carry the number 02.
  game.run(
      "press MainDressUp/HairAccessories3FrontButton\nwait 1.5\ntap 400 500\nwait 1.2\n"
      "press MainDressUp/HairAccessories3FrontButton\nwait 1.2");
  EXPECT_EQ(sprite("hairAccessories3FrontContainerDressUp"), "veilfr02");
  EXPECT_EQ(sprite("hairAccessories3BackContainerDressUp"), "veilbk02");
  EXPECT_EQ(ClothesBackground::instance->minImageNum, 1);
}

TEST_F(CarouselScene, UnlockersWriteOnlyKeysThatAreAbsent) {
  game.store().setString("shoesf01 FFB3C8FF", "bought");
  game.store().save();
  const int savesBefore = game.store().savedCount();
  game.load("GameScene");
  game.frames(1);
  auto entries = game.store().savedEntries();
  EXPECT_EQ(std::get<std::string>(entries.at("shoesf01 FFB3C8FF")), "bought");
  EXPECT_EQ(std::get<std::string>(entries.at("shoesf02 FFFFFFFF")), "");
  EXPECT_FALSE(entries.count("shoesf03 C9A8F0FF"));
  EXPECT_FALSE(game.store().hasPendingWrites()) << "every write is saved by the end of the first frame";
  const std::size_t freeItems = game.tree().findAll<Unlocker>(true).size();
  ASSERT_GT(freeItems, 20u);
  EXPECT_LE(game.store().savedCount() - savesBefore, 4)
      << "the " << freeItems << " free items share one save (the others are the first start's own)";
}

TEST_F(CarouselScene, AScriptOpensEveryCategoryStepsDragsAndConfirmsAnOwnedItem) {
  game.load("GameScene");
  runScenario(game, "carousels", "every_category.txt");
  // Only the presence of the screenshots is checked here: each one shows that the script got as
  // far as the step that takes it.
  for (const char* shot : {"carousel_hair.png", "carousel_shoes.png", "carousel_veil.png", "carousels_dressed.png"})
    EXPECT_TRUE(fs::exists(game.outFolder() / shot)) << shot;
}

// An open carousel leaves what its category dresses in view: no item of its strip, worn,
// would be drawn under the open panel (panels span the screen's width, so heights tell).
// The hair is tried on the panel's own preview; the veil's long back part may pass under.
TEST(CarouselLayout, AnOpenCarouselLeavesWhatItsCategoryDressesInView) {
  for (const auto& category : categories::all()) {
    const std::string name(category.name);
    SCOPED_TRACE(name);
    const bool main = category.phase == categories::Phase::main;
    const std::string panelPath = (main ? "MainCustomGirl/" : "MainDressUp/") + name;
    TestEngine game;
    game.load("GameScene");
    game.run(std::string("frames 1\nwait 1\n") +
             (main ? "press MainCustomGirl/HairButton"
                   : "press MainCustomGirl/NextButton\nwait 1.5\npress " + panelPath + "Button") +
             "\nwait 1.5");
    const platform::Node& panel = game.node(panelPath);
    ASSERT_TRUE(panel.activeInHierarchy());
    const auto open = panel.worldRect();  // y up
    const auto worn = main ? game.node(panelPath + "/HairPreview").worldRect()
                           : ObjectContainer::instance->wornOn(category)->worldRect();
    for (const auto* item : panel.getComponent<ScrollSnapManager>()->images) {
      const auto& layout = item->sprite().layout();
      const float scale = worn.width / layout.canvas.x;
      const float top = worn.y + worn.height - layout.offset.y * scale;
      const float bottom = top - layout.size.y * scale;
      EXPECT_TRUE(bottom >= open.y + open.height || top <= open.y)
          << item->spriteName() << " is drawn from " << bottom << " to " << top << " under the panel from " << open.y
          << " to " << open.y + open.height;
    }
  }
}

}  // namespace

// A template edit that renames the items' lock sign crashed the game right after the
// carousel's own message; the scene is now refused, naming the file to open.
TEST(CarouselStructure, AGameSceneWhoseLockSignIsRenamedIsRefusedNamingTheTemplateFile) {
  const fs::path scenes = testing_support::freshFolder("carousel-structure") / "scenes";
  fs::copy(fs::path(MIRELLE_ASSETS_DIR) / "scenes", scenes, fs::copy_options::recursive);
  const fs::path templates = scenes / "GameScene/carousels/templates.json";
  std::string text = testing_support::readFile(templates);
  const std::string lock = R"("name": "LockItem")";
  ASSERT_NE(text.find(lock), std::string::npos);
  text.replace(text.find(lock), lock.size(), R"("name": "Lock")");
  std::ofstream(templates) << text;
  try {
    platform::SceneLoader({scenes}).build("GameScene", {});
    FAIL() << "the scene was accepted";
  } catch (const platform::SceneError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("carousels/templates.json"), std::string::npos) << message;
    EXPECT_NE(message.find("needs a child \"LockItem\" with an Image and a Button"), std::string::npos) << message;
  }
}

// The browser test plays this script with real touches on a touch screen, which must come out
// as the headless game does; here the headless game plays it in every build, browser or not.
TEST(CarouselFingers, TwoFingersOnTheScreenPlayTheBrowsersScriptAsItSays) {
  const fs::path data = testing_support::freshFolder("two-fingers");
  const fs::path out = testing_support::freshFolder("two-fingers-out");
  EXPECT_EQ(testing_support::runGameScript(fs::path(MIRELLE_TESTS_DIR) / "web" / "two_fingers.txt", data, out), 0);
  fs::remove_all(data);
  fs::remove_all(out);
}
