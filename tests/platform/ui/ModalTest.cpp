#include <gtest/gtest.h>

#include <functional>

#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ScrollStrip.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

using testing_support::Probe;

// A 540 x 960 screen (canvas scale 0.5). "Screen" and "Other" are full-screen menus, each a
// modal with a button in one top corner; "Popup" is a modal dialog in the middle with a
// button at its centre; "Notice" is a modal button at the top without an animator. "Screen"
// carries a strip along the bottom. Every control says its name.
constexpr const char* kScene = R"({"nodes": [{"name": "UI", "components": [{"type": "EventSystem"}], "children": [
  {"name": "Log", "components": [{"type": "Probe", "label": "log"}]},
  {"name": "Screen", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
   "components": [{"type": "Animator"}, {"type": "Modal", "fullScreenMenu": true}], "children": [
    {"name": "ScreenButton", "rect": {"anchor": [1, 1], "pos": [-100, -100], "size": [150, 150]},
     "components": [{"type": "Image", "sprite": "sample_square"},
                    {"type": "Button", "onClick": [{"target": "UI/Log", "call": "Probe.Say", "arg": "screen"}]}]},
    {"name": "Strip", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 300]},
     "components": [{"type": "Image", "sprite": "sample_square"}, {"type": "ScrollStrip", "content": "./Content",
                     "onBeginDrag": [{"target": "UI/Log", "call": "Probe.Say", "arg": "drag"}]}],
     "children": [{"name": "Content", "rect": {"anchor": [0.5, 0.5], "size": [600, 300]}}]}]},
  {"name": "Other", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
   "components": [{"type": "Animator"}, {"type": "Modal", "fullScreenMenu": true}], "children": [
    {"name": "OtherButton", "rect": {"anchor": [0, 1], "pos": [100, -100], "size": [150, 150]},
     "components": [{"type": "Image", "sprite": "sample_square"},
                    {"type": "Button", "onClick": [{"target": "UI/Log", "call": "Probe.Say", "arg": "other"}]}]}]},
  {"name": "Popup", "active": false, "rect": {"anchor": [0.5, 0.5], "size": [400, 400]},
   "components": [{"type": "Image", "sprite": "sample_square"}, {"type": "Animator"}, {"type": "Modal"}], "children": [
    {"name": "PopupButton", "rect": {"anchor": [0.5, 0.5], "size": [100, 100]},
     "components": [{"type": "Image", "sprite": "sample_square"},
                    {"type": "Button", "onClick": [{"target": "UI/Log", "call": "Probe.Say", "arg": "popup"}]}]}]},
  {"name": "Notice", "active": false, "rect": {"anchor": [0.5, 1], "pos": [0, -100], "size": [150, 150]},
   "components": [{"type": "Image", "sprite": "sample_square"}, {"type": "Modal"},
                  {"type": "Button", "onClick": [{"target": "UI/Log", "call": "Probe.Say", "arg": "notice"}]}]}
]}]})";

// Touch points are in pixels with y up, half the canvas units of the scene. ScreenButton sits 100
// units in from the top right corner of 1080 x 1920, at (980, 1820), which is (490, 910) here.
// Moving a node in the scene means changing its point too.
constexpr Vec2 kScreenButton{490, 910};
constexpr Vec2 kOtherButton{50, 910};
constexpr Vec2 kPopupButton{270, 480};
constexpr Vec2 kNotice{270, 910};
// The popup spans x from 170 to 370 and its button from 245 to 295, so 350 hits the picture alone.
constexpr Vec2 kPopupEdge{350, 480};  // on the popup's picture, off its button
constexpr Vec2 kStrip{270, 50};

class ModalTest : public ::testing::Test {
 public:
  // Screen is active from the start but has to be opened before its controls react. The journal is
  // static and outlives the fixture, so it is cleared last, once loading and opening are done.
  void SetUp() override {
    engine.loadText(kScene);
    setOpen("UI/Screen", true);
    Probe::journal().clear();
  }

  void setOpen(const std::string& path, bool open) {
    engine.node(path).setActive(true);
    engine.node(path).getComponent<Animator>()->setBool("IsOpen", open);
  }
  void settle() { engine.harness().waitSeconds(0.25); }  // popups open now are settled
  void tap(Vec2 at) {
    engine.engine().input().beginTouch(0, at);
    engine.frames(1);
    engine.engine().input().endTouch(0, at);
    engine.frames(1);
  }
  void drag(Vec2 from, Vec2 to) {
    InputState& input = engine.engine().input();
    input.beginTouch(0, from);
    engine.frames(1);
    input.moveTouch(0, to);
    engine.frames(1);
    input.endTouch(0, to);
    engine.frames(1);
  }
  std::vector<std::string> said() { return Probe::said("log"); }
  using Said = std::vector<std::string>;

  testing_support::TestEngine engine;
};

TEST_F(ModalTest, TheTopOpenLayerOwnsTheScreenAndClosedOnesDoNotReact) {
  struct Case {
    const char* name;
    std::function<void(ModalTest&)> arrange;
    Said expected;  // after tapping each button in turn, then dragging the strip
  };
  const std::vector<Case> cases = {
      {"only the screen open: its controls react", [](ModalTest&) {}, {"screen", "drag"}},
      {"popup open: only its button reacts, the strip is not dragged",
       [](ModalTest& t) {
         t.setOpen("UI/Popup", true);
         t.settle();
       },
       {"popup"}},
      {"popup opening, not yet settled: it owns the screen and nothing reacts",
       [](ModalTest& t) { t.setOpen("UI/Popup", true); },
       {}},
      {"popup closing: nothing of it reacts, the screen is free again",
       [](ModalTest& t) {
         t.setOpen("UI/Popup", true);
         t.setOpen("UI/Popup", false);
       },
       {"screen", "drag"}},
      {"other menu opened over the screen left closed, still shown",
       [](ModalTest& t) {
         t.setOpen("UI/Screen", false);
         t.setOpen("UI/Other", true);
       },
       {"other"}},
      {"screen closed, still shown, nothing over it", [](ModalTest& t) { t.setOpen("UI/Screen", false); }, {}},
      {"popup open over a menu opened over the screen",
       [](ModalTest& t) {
         t.setOpen("UI/Other", true);
         t.setOpen("UI/Popup", true);
         t.settle();
       },
       {"popup"}},
      {"a modal without an animator is open while shown",
       [](ModalTest& t) {
         t.engine.node("UI/Notice").setActive(true);
         t.settle();
       },
       {"notice"}},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    c.arrange(*this);
    tap(kScreenButton);
    tap(kOtherButton);
    tap(kPopupButton);
    tap(kNotice);
    drag(kStrip, {kStrip.x + 60, kStrip.y});
    EXPECT_EQ(said(), c.expected) << c.name;
  }
}

TEST_F(ModalTest, APopupThatStartsClosingUnderTheFingerDoesNotClick) {
  setOpen("UI/Popup", true);
  settle();
  InputState& input = engine.engine().input();
  input.beginTouch(0, kPopupButton);
  engine.frames(1);
  EXPECT_TRUE(engine.node("UI/Popup/PopupButton").getComponent<Button>()->held());
  setOpen("UI/Popup", false);  // the first tap's action closed it; a second finger lands
  input.endTouch(0, kPopupButton);
  engine.frames(1);
  tap(kPopupButton);
  EXPECT_EQ(said(), Said{});
  EXPECT_FALSE(engine.node("UI/Popup/PopupButton").getComponent<Button>()->canReact());
}

TEST_F(ModalTest, TapsOnAClosingPopupsPictureStillLandOnIt) {
  setOpen("UI/Popup", true);
  setOpen("UI/Popup", false);
  // A button behind the popup's picture, at the edge: the fading picture keeps it covered.
  Node& behind = engine.node("UI/Screen/ScreenButton");
  // Moves the button to the centre plus 160 units: 540 + 160 = 700 units, or 350 pixels, exactly
  // under kPopupEdge. Without the popup's picture in the way, the tap would hit it.
  behind.rect().anchorMin = behind.rect().anchorMax = {0.5f, 0.5f};
  behind.rect().anchoredPosition = {160, 0};
  tap(kPopupEdge);
  EXPECT_EQ(said(), Said{});
}

TEST_F(ModalTest, ComponentsReadingTouchesThemselvesAskWhetherTapsReachThem) {
  const Node& strip = engine.node("UI/Screen/Strip");
  const Node& popupButton = engine.node("UI/Popup/PopupButton");
  EXPECT_TRUE(reachesTaps(engine.tree(), strip));
  setOpen("UI/Popup", true);
  EXPECT_FALSE(reachesTaps(engine.tree(), strip));
  EXPECT_FALSE(reachesTaps(engine.tree(), popupButton)) << "opening: its controls take no tap yet";
  settle();
  EXPECT_TRUE(reachesTaps(engine.tree(), popupButton));
  EXPECT_TRUE(reachesTaps(engine.tree(), engine.node("UI/Notice")));  // drawn after the popup
  EXPECT_EQ(topModal(engine.tree()), engine.node("UI/Popup").getComponent<Modal>());
  engine.node("UI/Popup").setActive(false);
  EXPECT_TRUE(reachesTaps(engine.tree(), strip));
}

// The open modal on top is looked up every frame by several components; it is found among
// the modals shown, and one of a scene that was replaced is not among them.
TEST_F(ModalTest, TheTopOpenModalIsTheOneDrawnLastAndAReplacedSceneLeavesNone) {
  setOpen("UI/Popup", true);
  EXPECT_EQ(topModal(engine.tree()), engine.node("UI/Popup").getComponent<Modal>());
  engine.node("UI/Popup").setActive(false);
  engine.node("UI/Popup").setActive(true);
  EXPECT_EQ(topModal(engine.tree()), engine.node("UI/Popup").getComponent<Modal>()) << "shown again";
  engine.loadText(R"({"nodes": [{"name": "Other"}]})");
  EXPECT_EQ(topModal(engine.tree()), nullptr);
}

// A popup that pops in (0.3 s) in a scene that states a settle time of 0.5 s: the first tap
// that clicks its button is the first to begin once the popup has been fully shown for 0.5 s,
// and a popup closed and opened again in one frame starts over.
TEST_F(ModalTest, APopupTakesNoTapUntilItsOpeningEndedAndTheSceneSettleTimePassed) {
  std::string scene = kScene;
  auto replace = [&scene](const std::string& from, const std::string& to) {
    const auto at = scene.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    scene.replace(at, from.size(), to);
  };
  replace(R"({"type": "EventSystem"})", R"({"type": "EventSystem", "popupSettleSeconds": 0.5})");
  replace(R"("size": [400, 400]},
   "components": [{"type": "Image", "sprite": "sample_square"}, {"type": "Animator"})",
          R"("size": [400, 400]},
   "components": [{"type": "Image", "sprite": "sample_square"}, {"type": "Animator", "controller": "popup"})");
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "closed and opened again in the same frame" : "opened once");
    engine.loadText(scene);
    setOpen("UI/Screen", true);
    Probe::journal().clear();
    setOpen("UI/Popup", true);
    if (reopened) {
      engine.harness().waitSeconds(0.4);  // fully shown, part of the settle time gone
      setOpen("UI/Popup", false);
      setOpen("UI/Popup", true);
    }
    const double opened = engine.engine().time().time;
    double began = 0;  // the time of the frame in which the last tap's finger went down
    while (said().empty() && engine.engine().time().time - opened < 2) {
      began = engine.engine().time().time + 1.0 / 60;
      tap(kPopupButton);
    }
    EXPECT_EQ(said(), Said{"popup"});
    EXPECT_GE(began - opened, 0.8 - 1e-6) << "0.3 s popping in, then 0.5 s fully shown";
    EXPECT_LT(began - opened, 0.8 + 2.5 / 60) << "a tap is two frames";
  }
}

}  // namespace
}  // namespace platform
