#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <variant>

#include "bridge/Input.h"
#include "designs/DisableSavedNotification.h"
#include "editor/GameManager.h"
#include "menus/BackKeyCloses.h"
#include "menus/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/io/DataFolder.h"
#include "platform/scene/Node.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Raycast.h"
#include "platform/ui/ScrollStrip.h"
#include "platform/ui/Text.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"
#include "texts/PrivacyPolicyLoader.h"

using testing_support::runScenario;
using testing_support::TestEngine;

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// ---- the faults seen, one finger-driven script each (tests/scenarios/input)

class InputScenario : public ::testing::TestWithParam<const char*> {};

TEST_P(InputScenario, RunsOnAFreshGame) {
  TestEngine game(kWidth, kHeight);
  game.load("GameScene");
  runScenario(game, "input", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Faults, InputScenario,
                         ::testing::Values("double_charge.txt", "dialog_owns_taps.txt", "makeup_dialog_owns_taps.txt",
                                           "menus_own_taps.txt", "pending_navigation.txt", "closing_chooser.txt",
                                           "load_with_hair_open.txt", "double_tap_look.txt", "reopen_while_closing.txt",
                                           "back_key_closes_top.txt", "double_tap_openers.txt",
                                           "double_tap_cancel.txt"));

// The faults of the host's input block, each a script run from the start ("Loading"), so
// that the block meets a scene load and the dispatcher of the scene loaded after it.
class BlockScenario : public ::testing::TestWithParam<const char*> {};

TEST_P(BlockScenario, RunsFromTheStart) {
  TestEngine game(kWidth, kHeight);
  game.load("Loading");
  runScenario(game, "input", GetParam());
  Input::TurnOnUserInteraction();
}

INSTANTIATE_TEST_SUITE_P(Faults, BlockScenario, ::testing::Values("block_across_load.txt", "finger_across_block.txt"));

// ---- the real game driven by a finger at node positions

// A screen with what is open on it, reached from a fresh start by tapping the centres of
// buttons, in order, then running a script.
struct ScreenState {
  const char* name;
  std::vector<const char*> taps;  // node paths; a bare name is a button of the dress-up screen
  const char* script = "";
};

void PrintTo(const ScreenState& state, std::ostream* out) { *out << state.name; }

std::vector<ScreenState> screenStates() {
  std::vector<ScreenState> states = {
      {"main screen", {}},
      {"skin tone", {"MainCustomGirl/SkinToneButton"}},
      {"make-up", {"MainCustomGirl/MakeUpButton"}},
      {"hair", {"MainCustomGirl/HairButton"}},
      {"load menu", {"MainCustomGirl/LoadButton"}},
      {"load menu, every slot used",
       {"MainCustomGirl/LoadButton"},
       "setint Save1 1\nsetint Save2 1\nsetint Save3 1\nsetint Save4 1\nsetint Save5 1\n"
       "call Managers SavesManager.checkForSaved"},
      {"exit dialog", {}, "key back"},
      {"languages panel", {"MainCustomGirl/LanguageButton"}},
      {"privacy panel", {"MainCustomGirl/PrivacyButton"}},
      {"capture screen", {"MainCustomGirl/NextButton", "MainDressUp/NextButton"}},
      {"photo panel", {"MainCustomGirl/NextButton", "MainDressUp/NextButton", "DressCapture/CameraButton"}},
      {"dress-up screen", {"MainCustomGirl/NextButton"}},
      {"look book, empty", {"MainCustomGirl/LoadButton", "DressLoading/LookBookButton"}},
      {"look book, a photo chosen",
       {"MainCustomGirl/NextButton", "MainDressUp/NextButton", "DressCapture/CameraButton", "PhotoPanel/CloseButton",
        "DressCapture/BackButton", "MainDressUp/BackButton", "MainCustomGirl/LoadButton", "DressLoading/LookBookButton",
        "LookBookGallery/Photos/Grid/Cell1"}},
      // a carousel steps right with a tap right of the screen's centre, (1000 960) at either
      // size: the third dress is locked
      {"dresses on a locked dress",
       {"MainCustomGirl/NextButton", "DressesButton"},
       "tap 1000 960\nwait 0.6\ntap 1000 960"}};
  for (const char* button : {"DressesButton", "TShirtButton", "BottomPartsButton", "ShoesButton", "BeltsButton",
                             "NecklaceButton", "EaringsButton", "BraceletsButton", "GlassesButton", "PursesButton",
                             "HairAccessoriesButton", "HairAccessories3FrontButton"})
    states.push_back({button, {"MainCustomGirl/NextButton", button}});
  states.push_back(
      {"purchase dialog", {"MainCustomGirl/MakeUpButton", "MainCustomGirl/MakeUpPanel/makeUpContent/MakeUp03"}});
  return states;
}

// A fresh game as a player who collected today's reward finds it, every popup closed.
void startGame(TestEngine& game) {
  // A last design worth continuing, for the continue prompt.
  game.engine().files().writeAll("lastDesign.xml",
                                 testing_support::readFile(testing_support::fixturePath("designs/dressed.xml")));
  // The girl's idle life (breathing, swaying hair) moves with time, not with a tap.
  game.store().setInt("Motion", 0);
  game.load("GameScene");
  // The privacy policy is read in the background; its texts arriving is no change a tap made.
  for (int i = 0; i < 5000 && PrivacyPolicyLoader::instance->emailPrivacyPolicy.empty(); ++i) game.frames(1);
}

// From a fresh game, the state's taps and script, each given time to end its animations.
void reachState(TestEngine& game, const ScreenState& state) {
  game.run("wait 0.5");
  for (std::string path : state.taps) {
    game.tapNode(path.find('/') == std::string::npos ? "MainDressUp/" + path : path);
    game.run("wait 1.5");
  }
  if (*state.script) game.run(std::string(state.script) + "\nwait 1.5");
}

class ModalScene : public ::testing::Test {
 protected:
  void SetUp() override { startGame(game); }

  void run(const std::string& script) { game.run(script); }
  // A finger tap at a point of the screen, y up (harness positions: top-left origin).
  void tapAt(float x, float yUp) {
    std::ostringstream line;
    line << "tap " << static_cast<int>(x) << " " << static_cast<int>(kHeight - yUp) << "\n";
    run(line.str());
  }

  // What a player could see or the game remembers: every node's active flag, sprite, tint,
  // text and animator "IsOpen", the strips' positions, the editor's state and the store.
  std::map<std::string, std::string> snapshot() {
    std::map<std::string, std::string> out;
    std::function<void(const platform::Node&)> walk = [&](const platform::Node& node) {
      std::ostringstream s;
      s << node.activeSelf() << " " << node.rect().anchoredPosition.x;
      if (auto* image = node.getComponent<platform::Image>())
        s << " " << image->spriteName() << " " << platform::toColorString(image->color());
      if (auto* text = node.getComponent<platform::Text>()) s << " " << text->text();
      if (auto* animator = node.getComponent<platform::Animator>()) s << " open " << animator->getBool("IsOpen");
      out[node.path()] = s.str();
      for (const auto& child : node.children()) walk(*child);
    };
    for (const auto& root : game.tree().roots()) walk(*root);
    const GameManager& editor = *GameManager::instance;
    out["editor"] =
        buttonName(editor.openChooser()) + " " + buttonName(editor.current()) + " " + editor.pendingRecord().itemKey();
    for (const auto& [key, value] : game.store().entries())
      out["store " + key] = std::visit(
          [](const auto& v) {
            std::ostringstream s;
            s << v;
            return s.str();
          },
          value);
    return out;
  }

  void tapGridOutside(std::initializer_list<platform::Rect> own, const std::function<bool()>& stillOpen);

  TestEngine game{kWidth, kHeight};
};

struct OutsideCase {
  const char* name;
  const char* open;       // finger script that opens the popup or menu
  const char* own;        // the node whose rectangle is its own (taps there are left out)
  const char* keepClear;  // a control of its own elsewhere, also left out; "" for none
};

// Main screen: hair (710 1800), make-up (540 1800), load (110 100), next (970 100); dress-up:
// dresses (140 1690); a carousel steps right with a tap at (1000 960).
const OutsideCase kOutsideCases[] = {
    {"exit dialog over the main screen", "wait 0.5\nkey back\nwait 1", "ExitDialog", ""},
    {"exit dialog over an open dress chooser",
     "wait 0.5\ntap 970 100\nwait 1.5\ntap 140 1690\nwait 1.2\nkey back\nwait 1", "ExitDialog", ""},
    {"purchase dialog over the dress chooser",
     "wait 0.5\ntap 970 100\nwait 1.5\ntap 140 1690\nwait 1.2\ntap 1000 960\nwait 0.6\ntap 1000 960\nwait 1.2\n"
     "tap 602 233\nwait 1",
     "PurchaseDialog", ""},
    {"purchase dialog over the make-up chooser", "wait 0.5\ntap 540 1800\nwait 1.2\ntap 339 1486\nwait 1",
     "PurchaseDialog", ""},
    {"load menu over the main screen", "wait 0.5\ntap 110 100\nwait 1", "DressLoading/LoadPanel",
     "DressLoading/BackButton"},
    {"photo panel over the capture screen",
     "wait 0.5\ntap 970 100\nwait 1.5\ntap 970 100\nwait 1.5\ntap 540 1790\nwait 1.5", "PhotoPanel", ""},
    {"continue prompt over the main screen",
     "wait 0.5\nsetint LastDesign 1\ncall Managers GirlClass.lastDesign\nwait 1", "ContinuePrompt", ""},
    {"languages panel over the main screen", "wait 0.5\ntap 810 270\nwait 1", "LanguagesPanel", ""},
    {"privacy panel over the main screen", "wait 0.5\ntap 970 270\nwait 1", "PrivacyPanel/Panel", ""},
};

// Taps on a 6 x 10 grid of the screen, leaving out the given rectangles, while `stillOpen`.
void ModalScene::tapGridOutside(std::initializer_list<platform::Rect> own, const std::function<bool()>& stillOpen) {
  for (int column = 0; column < 6; ++column) {
    for (int row = 0; row < 10; ++row) {
      platform::Vec2 at{(column + 0.5f) * kWidth / 6, (row + 0.5f) * kHeight / 10};
      if (std::any_of(own.begin(), own.end(), [&](const platform::Rect& r) { return r.contains(at); })) continue;
      if (!stillOpen()) return;
      tapAt(at.x, at.y);
    }
  }
}

// A tap anywhere outside an open popup or menu changes nothing behind it.
TEST_F(ModalScene, TapsOutsideAnOpenPopupOrMenuChangeNothing) {
  for (const auto& c : kOutsideCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    run(c.open);
    const platform::Rect clear = *c.keepClear ? game.node(c.keepClear).worldRect() : platform::Rect{};
    const auto before = snapshot();
    tapGridOutside({game.node(c.own).worldRect(), clear}, [] { return true; });
    run("wait 1.5");
    const auto after = snapshot();
    for (const auto& [what, state] : before) EXPECT_EQ(after.at(what), state) << what;
  }
}

// Every popup of the scene (a node with the popup animation; the one-time swipe hint aside,
// which must not stand in the way of the swipe it shows) is modal, and, opened over the main
// screen, owns its taps: while it is open, taps outside it change nothing behind it.
TEST_F(ModalScene, EveryPopupIsModalAndOwnsTheTapsWhileOpen) {
  std::vector<std::string> popups;
  for (platform::Animator* animator : game.tree().findAll<platform::Animator>(true))
    if (animator->controller == platform::readyMadeController("popup") && animator->node().name() != "SwipeHint")
      popups.push_back(animator->node().path());
  ASSERT_GE(popups.size(), 2u);
  for (const std::string& path : popups) {
    SCOPED_TRACE(path);
    SetUp();
    run("wait 0.5");
    platform::Node& popup = game.node(path);
    ASSERT_NE(popup.getComponent<platform::Modal>(), nullptr) << "add {\"type\": \"Modal\"} to the popup";
    MenuManager::instance->PlayOpenInAnimation(popup.getComponent<platform::Animator>());
    run("wait 1");
    const auto before = snapshot();
    // A notice that closes itself ends the test there: from then on the screen is free.
    tapGridOutside({popup.worldRect()}, [&] { return game.isOpen(path); });
    const auto after = snapshot();
    for (const auto& [what, state] : before)
      if (what.rfind(path, 0) != 0) {  // the popup's own state is its business
        EXPECT_EQ(after.at(what), state) << what;
      }
  }
}

// The back key closes an open popup (here the purchase dialog, through its cancel) and opens
// nothing under it; with no popup it opens the exit dialog over any screen or menu, whose
// controls then own the screen.
TEST_F(ModalScene, TheBackKeyClosesTheOpenPopupAndOpensNothingUnderIt) {
  run("wait 0.5\ntap 540 1800\nwait 1.2\ntap 390 1470\nwait 1\nkey back\nwait 1");
  EXPECT_FALSE(game.active("ExitDialog"));
  EXPECT_FALSE(game.isOpen("PurchaseDialog"));
  run("tap 540 1800\nwait 1.5\nkey back\nwait 1");  // the chooser closed, then back again
  EXPECT_TRUE(game.isOpen("ExitDialog"));
  run("tap 110 100\nwait 1.5");  // the load button under the exit dialog does not react
  EXPECT_FALSE(game.active("DressLoading"));
  run("key back\nwait 1.5\ntap 110 100\nwait 1\nkey back\nwait 1");  // the load menu, then back
  EXPECT_TRUE(game.isOpen("ExitDialog"));
}

// What the back key does on each popup: closes it through one of its own buttons, or (the
// daily reward before collect, the notices that close themselves) nothing at all. A popup
// added without saying so fails here.
TEST_F(ModalScene, EveryPopupSaysWhatTheBackKeyDoes) {
  auto keepsTheKey = [](const platform::Node& popup) {
    return popup.path() == "DailyReward" || popup.getComponent<DisableSavedNotification>();
  };
  for (platform::Modal* modal : game.tree().findAll<platform::Modal>(true)) {
    const platform::Node& popup = modal->node();
    if (modal->fullScreenMenu || popup.getComponent<PrivacyPolicyLoader>()) continue;  // the loader closes its panel
    SCOPED_TRACE(popup.path());
    const BackKeyCloses* back = popup.getComponent<BackKeyCloses>();
    if (keepsTheKey(popup)) {
      EXPECT_EQ(back, nullptr) << "this popup keeps the back key";
      continue;
    }
    ASSERT_NE(back, nullptr) << "add {\"type\": \"BackKeyCloses\", \"control\": \"./CloseButton\"} (its own close)";
    if (!back->control) continue;  // closes the popup itself
    EXPECT_NE(back->control->getComponent<platform::Button>(), nullptr) << back->control->path();
    bool own = false;
    for (const platform::Node* at = back->control; at && !own; at = at->parent()) own = at == &popup;
    EXPECT_TRUE(own) << back->control->path() << " is not a control of the popup";
  }
}

// Two rectangles share some area (touching edges do not count).
bool overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every tap-catching element that lies over an open strip's rectangle, seen from the top: a
// strip's own items and locks pass, anything else drawn over it (a pin, a button's edge) is
// named. Points on a 10-pixel grid.
std::vector<std::string> coveringStrip(const platform::SceneTree& tree, const platform::ScrollStrip& strip) {
  std::vector<std::string> covers;
  const platform::Rect area = strip.node().worldRect();
  for (float y = area.y + 1; y < area.y + area.height; y += 10) {
    for (float x = area.x + 1; x < area.x + area.width; x += 10) {
      const platform::Graphic* hit = platform::raycast(tree, {x, y});
      if (hit && platform::handlerFor<platform::ScrollStrip>(&hit->node()) == &strip) continue;
      std::string name = hit ? hit->node().path() : "nothing";
      if (std::find(covers.begin(), covers.end(), name) == covers.end()) covers.push_back(name);
    }
  }
  return covers;
}

// No two buttons that react to a finger at the same time overlap, on any screen with any
// chooser or popup open, and an open strip owns its whole area: nothing else is drawn over it
// to catch a finger meant for it.
TEST_F(ModalScene, NoTwoLiveButtonsOverlap) {
  for (const auto& state : screenStates()) {
    SCOPED_TRACE(state.name);
    SetUp();
    reachState(game, state);
    std::vector<platform::Button*> live;
    for (platform::Button* b : game.tree().findAll<platform::Button>(false))
      if (b->canReact() && platform::reachesTaps(game.tree(), b->node())) live.push_back(b);
    ASSERT_FALSE(live.empty());
    for (std::size_t i = 0; i < live.size(); ++i) {
      for (std::size_t j = i + 1; j < live.size(); ++j) {
        EXPECT_FALSE(overlap(live[i]->node().worldRect(), live[j]->node().worldRect()))
            << live[i]->node().path() << " lies over " << live[j]->node().path();
      }
    }
    for (platform::ScrollStrip* strip : game.tree().findAll<platform::ScrollStrip>(false)) {
      if (!strip->canReact() || !platform::reachesTaps(game.tree(), strip->node())) continue;
      for (const std::string& cover : coveringStrip(game.tree(), *strip))
        ADD_FAILURE() << cover << " lies over the open strip " << strip->node().path();
    }
  }
}

// ---- openers: a popup or menu never stands a live button where the tap that opened it was

std::string rectText(const platform::Rect& r, int screenHeight) {
  std::ostringstream s;
  s << static_cast<int>(r.x) << ".." << static_cast<int>(r.x + r.width) << " x "
    << static_cast<int>(screenHeight - r.y - r.height) << ".." << static_cast<int>(screenHeight - r.y);
  return s.str();
}

// A button that reacts as soon as the popups it lies in have settled: shown, interactable, and
// no canvas group above it holding controls back.
bool reactsOnceSettled(const platform::Button& b) {
  if (!b.interactable() || !b.isActiveAndEnabled()) return false;
  for (const platform::Node* at = &b.node(); at; at = at->parent())
    if (const auto* group = at->getComponent<platform::CanvasGroup>();
        group && group->enabled() && !group->interactable)
      return false;
  return true;
}

// The live buttons of a popup or menu that lie over `spot`, its settle time aside.
std::vector<const platform::Button*> buttonsOver(const platform::Modal& popup, const platform::Rect& spot) {
  std::vector<const platform::Button*> over;
  for (const platform::Button* b : popup.node().getComponentsInChildren<platform::Button>(false))
    if (reactsOnceSettled(*b) && overlap(b->node().worldRect(), spot)) over.push_back(b);
  return over;
}

struct ScreenSize {
  int width;
  int height;
};

// The phone the layout is drawn for, and a tablet, whose canvas is wider and where the edge
// buttons stand apart from the popups centred between them. The sanitizer run takes the phone
// only (CMakePresets.json): at the tablet size the same code runs on other numbers, which the
// normal run checks, at ten times the sanitizer's cost.
constexpr ScreenSize kScreenSizes[] = {{kWidth, kHeight}, {1536, 2048}};

void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

class OpenerOverlap : public ::testing::TestWithParam<std::tuple<ScreenState, ScreenSize>> {};

constexpr float kFullSize = 0.999f;   // a scale that has reached 1, to within float steps
constexpr int kDoubleTapFrames = 30;  // 0.5 s: the second tap of a slow double tap

// Every live button of the screen is tried from a fresh game: a finger taps it, and then
//  - for the double-tap time, a second tap at the same spot would click nothing but the same
//    button: no other button that reacts at once (a full-screen menu, or a button shown in its
//    place as the reset button after a chooser's cancel) appears under the finger;
//  - the popup or menu that opens first after the tap (none: not an opener) is watched frame
//    by frame until it has settled, from full size on (its pop-in grows past that size). None
//    of its live buttons may lie over the opener, so that a second tap there decides nothing
//    even once the popup reacts, however slow. (A screen reached through the black screen is
//    no such popup: the black screen opens first.)
TEST_P(OpenerOverlap, ASecondTapWhereAButtonWasTappedDecidesNothing) {
  const auto& [state, size] = GetParam();
  std::vector<std::string> buttons;
  {
    TestEngine game(size.width, size.height);
    startGame(game);
    reachState(game, state);
    for (platform::Button* b : game.tree().findAll<platform::Button>(false))
      if (b->canReact() && platform::reachesTaps(game.tree(), b->node())) buttons.push_back(b->node().path());
  }
  ASSERT_FALSE(buttons.empty());
  for (const std::string& opener : buttons) {
    SCOPED_TRACE(opener);
    TestEngine game(size.width, size.height);
    startGame(game);
    reachState(game, state);
    std::vector<const platform::Modal*> openBefore;
    for (const platform::Modal* modal : game.tree().findAll<platform::Modal>(false))
      if (modal->open()) openBefore.push_back(modal);
    const platform::Rect spot = game.node(opener).worldRect();
    const platform::Vec2 centre = spot.centre();
    const std::string at = std::to_string(static_cast<int>(centre.x)) + " " +
                           std::to_string(static_cast<int>(static_cast<float>(size.height) - centre.y));
    game.run("touch began " + at);
    game.run("touch ended " + at);
    const platform::Modal* popup = nullptr;
    std::set<std::string> reported;
    int settledFrames = 0;
    for (int frame = 0; frame < 180 && (settledFrames < 3 || frame < kDoubleTapFrames); ++frame, game.frames(1)) {
      if (frame < kDoubleTapFrames) {
        platform::Graphic* hit = platform::raycast(game.tree(), centre);
        const platform::Button* under = hit ? platform::handlerFor<platform::Button>(&hit->node()) : nullptr;
        if (under && under->node().path() != opener && under->canReact() &&
            reported.insert(under->node().path()).second)
          ADD_FAILURE() << "a second tap on " << opener << " " << frame << " frames after the first clicks "
                        << under->node().path();
      }
      if (!popup) {
        const platform::Modal* top = platform::topModal(game.tree());
        if (!top || std::find(openBefore.begin(), openBefore.end(), top) != openBefore.end()) continue;
        popup = top;
      }
      // Growing from nothing it sweeps past much of the screen, reacting to nothing; from full
      // size on it stands where the player sees it, the overshoot past that size included.
      const platform::Vec2 scale = popup->node().worldScale();
      if (scale.x < kFullSize || scale.y < kFullSize) continue;
      for (const platform::Button* b : buttonsOver(*popup, spot))
        if (reported.insert(b->node().path()).second)
          ADD_FAILURE() << opener << " (" << rectText(spot, size.height) << ") opens " << popup->node().path()
                        << ", whose " << b->node().path() << " lies over it ("
                        << rectText(b->node().worldRect(), size.height) << ", " << frame << " frames after the tap)";
      if (popup->settled()) ++settledFrames;
    }
  }
}

// (No structured binding in the name maker: its comma would split the macro's arguments.)
std::string openerTestName(const ::testing::TestParamInfo<OpenerOverlap::ParamType>& info) {
  const ScreenState& state = std::get<0>(info.param);
  const ScreenSize& size = std::get<1>(info.param);
  std::string name;
  for (const char* c = state.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, OpenerOverlap,
                         ::testing::Combine(::testing::ValuesIn(screenStates()), ::testing::ValuesIn(kScreenSizes)),
                         openerTestName);

}  // namespace
