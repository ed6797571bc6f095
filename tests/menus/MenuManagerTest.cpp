/*
 * Exercises MenuManager, AudioManager and the scene wired to them by loading the real scene into a
 * TestEngine and stepping game time. The MenuScene fixture reaches the manager through its static
 * instance and finds nodes by path; MenuParticles and Sound build on it with particle sets and a
 * device that records clips. Tests call the manager directly or press buttons through scripts,
 * then check which nodes are active, the animators' IsOpen flag and the manager's slots. Effects
 * that come with a delay are checked just before and just after they are due.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "menus/AudioManager.h"
#include "menus/Menu.h"
#include "menus/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/io/TempFolder.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/store/MemoryStore.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

using testing_support::runGameProgram;
using testing_support::runScenario;
using testing_support::TestEngine;
namespace fs = std::filesystem;

namespace {

// The real "GameScene", started and one frame in.
class MenuScene : public ::testing::Test {
 protected:
  // Loads the scene and runs one frame, so that MenuManager::instance is set by the time menus()
  // dereferences it without a check.
  void SetUp() override {
    game.load("GameScene");
    game.frames(1);
  }

  MenuManager& menus() { return *MenuManager::instance; }
  platform::Animator* animator(const std::string& path) { return game.node(path).getComponent<platform::Animator>(); }
  Menu* menu(const std::string& path) { return game.node(path).getComponent<Menu>(); }
  // The animator pointer is used unchecked, so the path must name a node that has an Animator.
  bool isOpen(const std::string& path) { return animator(path)->getBool("IsOpen"); }
  platform::ParticleSystem& particles(const std::string& path) {
    return *game.node(path).getComponent<platform::ParticleSystem>();
  }
  void wait(double seconds) { game.harness().waitSeconds(seconds); }

  TestEngine game;
};

// ---- panels and popups

TEST_F(MenuScene, ThePanelSlotHoldsOnePanelAndASecondOpenOfTheSameOneClosesIt) {
  const std::string skin = "MainCustomGirl/SkinTonePanel", makeUp = "MainCustomGirl/MakeUpPanel";
  menus().PlayOpenAnimation(animator(skin));
  EXPECT_TRUE(game.active(skin));
  EXPECT_TRUE(isOpen(skin));
  EXPECT_EQ(menus().openObject, animator(skin));

  // What an open does depends on the holder of the slot: a different animator closes the holder
  // and takes its place, while the holder itself is closed and leaves the slot empty.
  menus().PlayOpenAnimation(animator(makeUp));
  EXPECT_FALSE(isOpen(skin)) << "opening another panel closes the open one";
  EXPECT_TRUE(isOpen(makeUp));
  EXPECT_EQ(menus().openObject, animator(makeUp));
  EXPECT_TRUE(game.logged("Animator MakeUpPanel"));
  EXPECT_TRUE(game.logged("Animator SkinTonePanel"));

  menus().PlayOpenAnimation(animator(makeUp));
  EXPECT_FALSE(isOpen(makeUp)) << "the open panel's own open closes it";
  // The slot empties at once but the node stays active until its delayed hide, so for a while
  // openObject is null with a panel still on screen.
  EXPECT_EQ(menus().openObject, nullptr);
  EXPECT_TRUE(game.active(makeUp)) << "a closed panel stays shown while it plays its close animation";
}

TEST_F(MenuScene, AClosedPanelDisappearsOneSecondAfterTheStopUnlessOpenedAgainMeanwhile) {
  const std::string skin = "MainCustomGirl/SkinTonePanel";
  menus().PlayOpenAnimation(animator(skin));
  wait(0.5);
  menus().PlayStopAnimation(animator(skin));
  // 0.95 s and then 0.95 + 0.1 = 1.05 s bracket the one-second hide.
  wait(0.95);
  EXPECT_TRUE(game.active(skin));
  wait(0.1);
  EXPECT_FALSE(game.active(skin));

  // Reopened within the second: the earlier stop's hide is dropped, the panel stays shown.
  menus().PlayOpenAnimation(animator(skin));
  menus().PlayStopAnimation(animator(skin));
  wait(0.5);
  menus().PlayOpenAnimation(animator(skin));
  // 0.5 + 0.55 = 1.05 s have passed since the stop, so a hide left over from it would have fired
  // by now.
  wait(0.55);
  EXPECT_TRUE(game.active(skin));
  EXPECT_TRUE(isOpen(skin));

  // Closed again: it goes one second after this stop, not after the first one.
  menus().PlayStopAnimation(animator(skin));
  // This check comes 1.05 + 0.6 = 1.65 s after the first stop, so it would fail if the hide were
  // still timed from there. The next one is 0.6 + 0.45 = 1.05 s after the second stop, when the
  // panel must be gone.
  wait(0.6);
  EXPECT_TRUE(game.active(skin));
  wait(0.45);
  EXPECT_FALSE(game.active(skin));

  // The same for a popup in the popup slot.
  menus().PlayOpenInAnimation(animator("ExitDialog"));
  menus().PlayStopInAnimation(animator("ExitDialog"));
  wait(0.3);
  menus().PlayOpenInAnimation(animator("ExitDialog"));
  // 0.3 + 1.2 = 1.5 s after the stop, well past its hide, the popup must still be shown and still
  // hold the slot.
  wait(1.2);
  EXPECT_TRUE(game.active("ExitDialog"));
  EXPECT_EQ(menus().temp, animator("ExitDialog"));
}

TEST_F(MenuScene, ThePopupSlotTracksTheLastPopupAndLeavesTheEarlierOneOpen) {
  menus().PlayOpenInAnimation(animator("ExitDialog"));
  // temp differs from openObject here: a newcomer replaces the holder without closing it, so
  // ExitDialog stays open with no slot pointing at it.
  menus().PlayOpenInAnimation(animator("PurchaseDialog"));
  EXPECT_TRUE(isOpen("ExitDialog")) << "a second popup does not close the first";
  EXPECT_TRUE(isOpen("PurchaseDialog"));
  EXPECT_EQ(menus().temp, animator("PurchaseDialog"));

  menus().PlayOpenInAnimation(animator("PurchaseDialog"));
  EXPECT_FALSE(isOpen("PurchaseDialog"));
  // Closing the second popup empties the slot; it is not handed back to ExitDialog, although that
  // one is still open.
  EXPECT_EQ(menus().temp, nullptr);
  wait(1.05);
  EXPECT_FALSE(game.active("PurchaseDialog"));
  EXPECT_TRUE(game.active("ExitDialog"));
  EXPECT_TRUE(isOpen("ExitDialog"));
}

TEST_F(MenuScene, TheBackKeyOpensAndClosesTheExitPopup) {
  game.run("key escape");
  EXPECT_TRUE(isOpen("ExitDialog"));
  // This key goes out with no wait after the first, so it meets a popup that is still opening. The
  // 0.5 s that follow let the opening end, and the third key then closes the popup.
  game.run("key escape\nwait 0.5");
  EXPECT_TRUE(isOpen("ExitDialog")) << "while it pops in, the back key is taken and does nothing";
  game.run("key escape\nwait 1.05");
  EXPECT_FALSE(isOpen("ExitDialog"));
  EXPECT_FALSE(game.active("ExitDialog"));
}

TEST_F(MenuScene, ChangingMenuClosesAndHidesBothSlotsAtOnceAndDoesNothingWhenBothAreEmpty) {
  // Both slots are null here, so the call must cope with having no panel and no popup to close.
  menus().PlayStopAnimationChangeMenu();
  EXPECT_FALSE(game.active("ExitDialog"));
  EXPECT_FALSE(game.active("MainCustomGirl/SkinTonePanel"));

  menus().PlayOpenAnimation(animator("MainCustomGirl/SkinTonePanel"));
  menus().PlayOpenInAnimation(animator("ExitDialog"));
  // No wait follows, because this call does not use the one-second hide of the ordinary stops:
  // both nodes must be inactive as soon as it returns.
  menus().PlayStopAnimationChangeMenu();
  for (const char* path : {"MainCustomGirl/SkinTonePanel", "ExitDialog"}) {
    EXPECT_FALSE(game.active(path)) << path;
    EXPECT_FALSE(isOpen(path)) << path;
  }
  EXPECT_EQ(menus().openObject, nullptr);
  EXPECT_EQ(menus().temp, nullptr);
}

// ---- full-screen menus

TEST_F(MenuScene, TheBlackScreenMovesOnToItsNextMenuHalfASecondAfterItOpens) {
  game.run("press MainCustomGirl/NextButton");
  EXPECT_FALSE(game.active("MainCustomGirl")) << "the old menu vanishes at once";
  EXPECT_TRUE(isOpen("BlackScreen"));
  // The black screen is itself the current menu while it shows, and MainDressUp is merely its next
  // one. Code that reads CurrentMenu during the change gets the BlackScreen, not the menu the
  // player is heading for.
  EXPECT_EQ(menus().CurrentMenu, menu("BlackScreen"));
  // The first wait starts in the first frame in which the black screen is open.
  wait(0.5);
  EXPECT_TRUE(game.active("BlackScreen"));
  // The count began a little after the press, so 0.5 s alone fall just short; two more frames
  // carry it past the end.
  game.frames(2);
  EXPECT_FALSE(game.active("BlackScreen"));
  EXPECT_FALSE(isOpen("BlackScreen"));
  EXPECT_EQ(menus().CurrentMenu, menu("MainDressUp"));
  EXPECT_TRUE(isOpen("MainDressUp"));
}

TEST_F(MenuScene, ABlackScreenClosedBeforeItsHalfSecondGoesNowhere) {
  menu("BlackScreen")->setNextMenu(menu("DressCapture"));
  menus().ShowMenu(menu("BlackScreen"));
  wait(0.3);
  menus().CloseMenu(menu("BlackScreen"));
  wait(0.5);
  // 0.3 + 0.5 = 0.8 s after the show, the move to DressCapture would have happened by now.
  // CloseMenu leaves CurrentMenu on the closed BlackScreen, so CurrentMenu alone does not prove
  // that a menu is open.
  EXPECT_EQ(menus().CurrentMenu, menu("BlackScreen"));
  EXPECT_FALSE(game.active("DressCapture"));
}

struct LoadMenuCase {
  const char* from;
};

class LoadMenu : public MenuScene, public ::testing::WithParamInterface<LoadMenuCase> {};

// ShowLoadMenu keeps the current menu in oldMenu, closing its animator but leaving its node
// active. ExitLoadMenu takes it from there, makes it current, opens it again and sets oldMenu back
// to null. For MainCustomGirl the first ShowMenu shows the menu that is current already, and the
// round trip must work the same.
TEST_P(LoadMenu, ExitLoadMenuReturnsToTheMenuThatWasCurrentAndOpensItAgain) {
  const std::string from = GetParam().from;
  menus().ShowMenu(menu(from));
  menus().ShowLoadMenu(menu("DressLoading"));
  EXPECT_TRUE(game.active(from)) << "the old menu stays shown under the load menu";
  EXPECT_FALSE(isOpen(from));
  EXPECT_EQ(menus().oldMenu, menu(from));
  EXPECT_TRUE(game.logged("Prijava " + from));

  menus().ExitLoadMenu();
  EXPECT_FALSE(game.active("DressLoading"));
  EXPECT_EQ(menus().CurrentMenu, menu(from));
  EXPECT_EQ(menus().oldMenu, nullptr);
  EXPECT_TRUE(isOpen(from));
  EXPECT_EQ(animator(from)->currentState(), "Open");
  // This message joins the path straight to the word, as in "OdjavaMainCustomGirl", while the
  // "Prijava " one above has a space between them.
  EXPECT_TRUE(game.logged("Odjava" + from));
}

INSTANTIATE_TEST_SUITE_P(FromEachPhase, LoadMenu,
                         ::testing::Values(LoadMenuCase{"MainCustomGirl"}, LoadMenuCase{"MainDressUp"},
                                           LoadMenuCase{"DressCapture"}));

// These two menus are found by their position in disabledObjects, so the order of that list in the
// scene matters. With no Menu at 9 or 10, each call logs the index it needed and leaves the
// current menu alone.
TEST_F(MenuScene, MapBottomAndStoryNeedTheirMenusAtEntriesNineAndTenAndLeaveTheScreenAsItIsWithout) {
  menus().ShowMenuMapBottom();
  menus().ShowMenuStory();
  EXPECT_EQ(menus().CurrentMenu, menu("MainCustomGirl"));
  EXPECT_TRUE(game.active("MainCustomGirl"));
  EXPECT_TRUE(game.logged("disabledObjects[9] must be a node with a Menu"));
  EXPECT_TRUE(game.logged("disabledObjects[10] must be a node with a Menu"));
}

TEST_F(MenuScene, TheWholeRoadThroughThePhasesAndBackRunsBehindTheBlackScreen) {
  // The walk itself is in phases.txt. Here the five pictures are looked for by name, and their
  // content is not compared, so renaming a shot in the script means changing this list too.
  runScenario(game, "menus", "phases.txt");
  for (const char* shot :
       {"menu_main.png", "transition_black.png", "menu_dressup.png", "menu_capture.png", "menu_load.png"})
    EXPECT_TRUE(fs::exists(game.outFolder() / shot)) << shot;
}

// ---- scene loading

TEST_F(MenuScene, LoadingWithoutANameOrWithAnUnknownNameOnlyLogs) {
  menus().LoadScene("");
  EXPECT_TRUE(game.logged("Can't load scene: Level name to set"));
  menus().LoadScene("NoSuchScene");
  menus().LoadSceneAsync("NoSuchScene");
  // Two frames give the background load a chance to act on the bad name. Afterwards startedLoad()
  // must be false, so that a failed request does not look like a load still under way.
  game.frames(2);
  EXPECT_TRUE(game.logged("Can't load scene: NoSuchScene.json"));
  EXPECT_FALSE(menus().startedLoad());
  EXPECT_EQ(game.tree().sceneName(), "GameScene");
  EXPECT_TRUE(game.active("MainCustomGirl"));
}

TEST_F(MenuScene, GameSceneLoadsNothingAtStart) {
  wait(1);
  EXPECT_FALSE(menus().startedLoad());
}

TEST(LoadingScene, ForwardsToGameSceneInTheBackgroundATenthOfASecondAfterItStarts) {
  TestEngine game;
  game.load("Loading");
  game.frames(1);
  ASSERT_NE(MenuManager::instance, nullptr);
  EXPECT_TRUE(game.node("LoadingScreen").activeSelf());
  // The two waits of 0.05 s add up to the tenth of a second: halfway nothing has started, and at
  // the end the load is under way while the tree still holds the Loading scene.
  game.harness().waitSeconds(0.05);
  EXPECT_FALSE(MenuManager::instance->startedLoad());
  game.harness().waitSeconds(0.05);
  EXPECT_TRUE(MenuManager::instance->startedLoad());
  EXPECT_EQ(game.tree().sceneName(), "Loading");

  // The build runs on a worker thread in real time; frames go on until it is done.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The deadline bounds a load that never ends, and the ASSERT after the loop tells that case from
  // a finished one. The 2 ms sleep gives the worker real time to build, since frames alone may
  // pass much faster than the clock.
  while (game.tree().sceneName() == "Loading" && std::chrono::steady_clock::now() < deadline) {
    game.frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(game.tree().sceneName(), "GameScene");
  game.frames(1);
  EXPECT_TRUE(game.node("MainCustomGirl").activeSelf());
  // The flag was true in the Loading scene; read through the instance after the change, it must be
  // false again.
  EXPECT_FALSE(MenuManager::instance->startedLoad());
}

// ---- particles

// The sets as the scene lays them out, by the menu they belong to.
const std::map<std::string, std::vector<std::string>> kSets = {
    {"MainCustomGirl", {"MainCustomGirl/MainSparkles", "MainCustomGirl/MainHearts"}},
    {"MainDressUp", {"MainDressUp/DressUpStars", "MainDressUp/DressUpConfetti"}},
    {"DressCapture", {"DressCapture/CaptureConfetti"}},
    {"DressLoading", {"DressLoading/LoadingSparkles", "DressLoading/LoadingStars"}},
};

// Serves both TEST_F and TEST_P. The parameter is the path of the menu to show, and GetParam() may
// be called in the TEST_P alone, because GoogleTest aborts when a test without a parameter asks
// for one.
class MenuParticles : public MenuScene, public ::testing::WithParamInterface<const char*> {
 protected:
  // Starts all seven systems by hand, so that a later ShowMenu has something to stop in the set of
  // each menu.
  void playEverySet() {
    for (const auto& [owner, set] : kSets)
      for (const auto& path : set) particles(path).play();
  }
  // at() throws for a path that is not a key of kSets, so a mistyped menu fails the test instead
  // of checking nothing.
  void expectEmitting(const std::string& owner, bool emitting, const std::string& when) {
    for (const auto& path : kSets.at(owner)) EXPECT_EQ(particles(path).isEmitting(), emitting) << path << " " << when;
  }
};

TEST_F(MenuParticles, TheFirstMenuStartsItsParticlesOnePointTwoSecondsAfterTheSceneStarts) {
  // 1.1 s and then 1.1 + 0.15 = 1.25 s bracket the start.
  wait(1.1);
  for (const auto& [owner, set] : kSets) expectEmitting(owner, false, "before 1.2 s");
  wait(0.15);
  expectEmitting("MainCustomGirl", true, "after 1.2 s");
  for (const char* other : {"MainDressUp", "DressCapture", "DressLoading"}) expectEmitting(other, false, "after 1.2 s");
}

TEST_P(MenuParticles, ShowingAMenuStopsTheOtherSetsAtOnceAndStartsItsOwnOnePointTwoSecondsLater) {
  const std::string shown = GetParam();
  for (const auto& path : kSets.at(shown)) particles(path).stop();
  // The scene's own start of the first menu's particles is due at 1.2 s and would blur the timing
  // below, so it is let pass first. Then every set is played, to give ShowMenu something to stop,
  // and the set of the shown menu is stopped again, so that its delayed start can be seen.
  wait(1.3);
  playEverySet();
  for (const auto& path : kSets.at(shown)) particles(path).stop();

  // In the MainCustomGirl case the menu is current already; showing it again must still start its
  // stopped set after the delay.
  menus().ShowMenu(menu(shown));
  for (const auto& [owner, set] : kSets)
    if (owner != shown) expectEmitting(owner, false, "at once");
  expectEmitting(shown, false, "at once");
  wait(1.15);
  expectEmitting(shown, false, "before 1.2 s");
  wait(0.1);
  expectEmitting(shown, true, "after 1.2 s");
}

INSTANTIATE_TEST_SUITE_P(EachMenu, MenuParticles,
                         ::testing::Values("MainCustomGirl", "MainDressUp", "DressCapture", "DressLoading"));

TEST_F(MenuParticles, TheSetOfTheMenuBeingShownKeepsPlayingAndAnotherMenuStopsNothing) {
  wait(1.3);
  // Emission is read right after the call. Had the set been stopped and started anew, it would
  // still be waiting out its 1.2 s and the check would fail.
  menus().ShowMenu(menu("MainCustomGirl"));
  expectEmitting("MainCustomGirl", true, "shown again while playing");

  menu("BlackScreen")->setNextMenu(menu("MainDressUp"));
  // The BlackScreen has no set in kSets, and showing it leaves the running one alone.
  menus().ShowMenu(menu("BlackScreen"));
  expectEmitting("MainCustomGirl", true, "under the black screen");
}

TEST_F(MenuParticles, ReturningFromTheLoadMenuRestartsThePhaseParticlesOnePointTwoSecondsAfterTheReturn) {
  wait(1.3);
  menus().ShowLoadMenu(menu("DressLoading"));
  expectEmitting("MainCustomGirl", false, "under the load menu");
  wait(2);
  expectEmitting("DressLoading", true, "on the load menu");
  // The return counts as a new showing: the load menu's set stops at once, and the phase waits its
  // full 1.2 s from here, not from the ShowLoadMenu 2 s earlier.
  menus().ExitLoadMenu();
  expectEmitting("DressLoading", false, "after the return");
  wait(1.15);
  expectEmitting("MainCustomGirl", false, "before 1.2 s");
  wait(0.1);
  expectEmitting("MainCustomGirl", true, "after 1.2 s");
}

TEST_F(MenuScene, TheCoinEffectStopsTwoSecondsAfterItFirstPlaysThoughItLoops) {
  auto& coins = particles("Effects/CoinEffect");
  // Looping is asserted first, because an effect that ran out by itself would pass the checks
  // below without anything having stopped it.
  ASSERT_TRUE(coins.looping);
  coins.play();
  wait(1.9);
  EXPECT_TRUE(coins.isEmitting());
  wait(0.2);
  EXPECT_FALSE(coins.isEmitting());
}

// ---- sound

class Sound : public MenuScene {
 protected:
  // The device is provided before the base SetUp loads the scene, so it is already in place for
  // whatever looks for one while the scene starts.
  void SetUp() override {
    game.engine().provide<platform::AudioDevice>(std::make_unique<platform::SilentAudioDevice>());
    MenuScene::SetUp();
  }
  // Reduces the recorded clips to their names, in the order the device lists them. The device is
  // dereferenced unchecked, which relies on SetUp having provided it.
  std::vector<std::string> played() {
    std::vector<std::string> clips;
    for (const auto& p : game.engine().find<platform::AudioDevice>()->playedClips()) clips.push_back(p.clip);
    return clips;
  }
};

TEST_F(Sound, EachSoundPlaysItsOwnNodeAndPopupsPopOut) {
  AudioManager::PlayClick();
  AudioManager::PlayShutter();
  AudioManager::PlayBuy();
  AudioManager::PlayAddMoney();
  AudioManager::PlayPopout();
  EXPECT_EQ(played(), (std::vector<std::string>{"click", "shutter", "buy", "add_money", "popout"}));

  // Drops the five clips above, so that the next comparison sees only what the back key causes.
  game.engine().find<platform::AudioDevice>()->clearPlayedClips();
  game.run("key escape\nwait 0.2");
  EXPECT_EQ(played(), std::vector<std::string>{"popout"});
}

TEST_F(Sound, TheSoundButtonMutesAndUnmutesThroughTheListenerAndTheStore) {
  EXPECT_FLOAT_EQ(platform::AudioListener::volume(), 1);
  EXPECT_FALSE(game.active("MainCustomGirl/SoundButton/Off"));
  game.run("press MainCustomGirl/SoundButton");
  EXPECT_FLOAT_EQ(platform::AudioListener::volume(), 0);
  EXPECT_TRUE(game.active("MainCustomGirl/SoundButton/Off"));
  // The press alone brings the value into the saved entries, 0 for muted and 1 for sounding; the
  // test calls no save() itself.
  EXPECT_EQ(game.store().savedEntries().at("Audio"), platform::StoreValue(0));

  AudioManager::PlayClick();
  auto clips = game.engine().find<platform::AudioDevice>()->playedClips();
  ASSERT_FALSE(clips.empty());
  // Only the last clip is compared, so a sound made by the button press itself does not matter.
  EXPECT_EQ(clips.back().listenerVolume, 0) << "muted sounds still play, silently";

  game.run("press MainCustomGirl/SoundButton");
  EXPECT_FLOAT_EQ(platform::AudioListener::volume(), 1);
  EXPECT_FALSE(game.active("MainCustomGirl/SoundButton/Off"));
  EXPECT_EQ(game.store().savedEntries().at("Audio"), platform::StoreValue(1));
}

TEST(SoundBeforeStart, PlayingBeforeTheManagerHasFoundItsNodesDoesNothing) {
  // The calls prove something only while the static pointer is null. Should a test that ran
  // earlier in the same process leave it set, this line stops the test instead of letting it pass
  // for the wrong reason.
  ASSERT_EQ(AudioManager::click, nullptr);
  AudioManager::PlayClick();
  AudioManager::PlayPopout();
}

// Two starts of the game program on one data folder: what the first stores, the second applies.
TEST(MuteAcrossRestarts, TheMuteAndTheShownHintSurviveARestart) {
  // Both runs must use the same data folder, and root has to outlive them. The exit code is the
  // whole verdict here, so what each run expects to find is for its script to check.
  const testing_support::TempFolder root;
  testing_support::skipDailyReward(root / "data");
  EXPECT_EQ(runGameProgram("menus", "mute_first_run.txt", root / "data", root / "out"), 0);
  EXPECT_EQ(runGameProgram("menus", "mute_second_run.txt", root / "data", root / "out"), 0);
}

// ---- the hint

TEST_F(MenuScene, TheHintOpensOnTheFirstHairChooserOnlyAndClosesTwoSecondsLater) {
  game.run("press MainCustomGirl/HairButton");
  EXPECT_TRUE(isOpen("MainCustomGirl/SwipeHint"));
  EXPECT_EQ(game.store().savedEntries().at("Tutorial"), platform::StoreValue(std::string()));
  wait(1.9);
  EXPECT_TRUE(isOpen("MainCustomGirl/SwipeHint"));
  // 1.9 + 0.15 = 2.05 s after the press, just past the two seconds.
  wait(0.15);
  EXPECT_FALSE(isOpen("MainCustomGirl/SwipeHint"));

  // The button is used twice more, 1.2 s apart, and the hint must not come back.
  game.run("press MainCustomGirl/HairButton\nwait 1.2\npress MainCustomGirl/HairButton");
  EXPECT_FALSE(isOpen("MainCustomGirl/SwipeHint"));
}

TEST(HintShownBefore, AHintShownInAnEarlierRunStaysClosed) {
  TestEngine game;
  // The Tutorial entry has to be stored before load(), so that the scene starts as it would after
  // a run that had shown the hint.
  game.store().setString("Tutorial", "");
  game.store().save();
  game.load("GameScene");
  game.frames(1);
  game.run("press MainCustomGirl/HairButton\nwait 0.5");
  EXPECT_FALSE(game.node("MainCustomGirl/SwipeHint").getComponent<platform::Animator>()->getBool("IsOpen"));
}

}  // namespace
