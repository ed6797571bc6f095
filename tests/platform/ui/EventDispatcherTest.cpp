#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventDispatcher.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollStrip.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

using testing_support::Probe;

// Two overlapping buttons in the middle of a 540 x 960 screen (canvas scale 0.5): "Back"
// is drawn first, "Front" on top of it and a little to the right. A strip of items runs
// along the bottom, each item an image with a button. Every control says its name.
constexpr const char* kScene = R"({"nodes": [{"name": "UI", "components": [{"type": "EventSystem"}], "children": [
  {"name": "Log", "components": [{"type": "Probe", "label": "log"}]},
  {"name": "Back", "rect": {"anchor": [0.5, 0.5], "size": [400, 200], "pos": [-100, 0]},
   "components": [{"type": "Image", "sprite": "sample_square"},
                  {"type": "Button", "onClick": [{"target": "UI/Log", "call": "Probe.Say", "arg": "back"}]}]},
  {"name": "Front", "rect": {"anchor": [0.5, 0.5], "size": [400, 200], "pos": [100, 0]},
   "components": [{"type": "Image", "sprite": "sample_square"},
                  {"type": "Button", "onClick": [{"target": "UI/Log", "call": "Probe.Say", "arg": "front"}]}]},
  {"name": "Strip", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 300]},
   "components": [{"type": "ScrollStrip", "content": "./Content",
                   "onBeginDrag": [{"target": "UI/Log", "call": "Probe.Say", "arg": "begin-drag"}],
                   "onEndDrag": [{"target": "UI/Log", "call": "Probe.Say", "arg": "end-drag"}],
                   "onPointerDown": [{"target": "UI/Log", "call": "Probe.Say", "arg": "down"}],
                   "onPointerUp": [{"target": "UI/Log", "call": "Probe.Say", "arg": "up"}]}],
   "children": [{"name": "Content", "rect": {"anchor": [0.5, 0.5], "size": [600, 300]}, "children": [
     {"name": "Item", "rect": {"anchor": [0.5, 0.5], "size": [300, 300]},
      "components": [{"type": "Image", "sprite": "sample_square"},
                     {"type": "Button", "onClick": [{"target": "UI/Log", "call": "Probe.Say", "arg": "item"}]}]}]}]}
]}]})";

class EventDispatcherTest : public ::testing::Test {
 public:
  void SetUp() override {
    engine.loadText(kScene);
    Probe::journal().clear();
  }

  // A finger going down at `from`, moving through `path`, lifted at the last point; one frame each.
  void touch(Vec2 from, std::vector<Vec2> path = {}) {
    InputState& input = engine.engine().input();
    input.beginTouch(0, from);
    engine.frames(1);
    Vec2 at = from;
    for (Vec2 p : path) {
      input.moveTouch(0, at = p);
      engine.frames(1);
    }
    input.endTouch(0, at);
    engine.frames(1);
  }
  void tap(Vec2 at) { touch(at); }

  std::vector<std::string> said() { return Probe::said("log"); }
  using Said = std::vector<std::string>;

  Button& button(const std::string& path) { return *engine.node(path).getComponent<Button>(); }

  testing_support::TestEngine engine;  // 540 x 960: centre (270, 480)
};

TEST_F(EventDispatcherTest, TapClicksTheTopmostButtonUnderTheFinger) {
  tap({270, 480});  // where both overlap
  tap({170, 480});  // only Back
  tap({370, 480});  // only Front
  tap({20, 900});   // nothing
  EXPECT_EQ(said(), (Said{"front", "back", "front"}));
}

TEST_F(EventDispatcherTest, ControlsThatCannotReactOrAreHiddenDoNotClick) {
  struct Case {
    const char* name;
    std::function<void(EventDispatcherTest&)> change;
    Said expected;
  };
  std::vector<Case> cases = {
      {"front hidden: the tap reaches back",
       [](EventDispatcherTest& t) { t.engine.node("UI/Front").setActive(false); },
       {"back"}},
      {"front not interactable: it still catches the tap",
       [](EventDispatcherTest& t) { t.button("UI/Front").setInteractable(false); },
       {}},
      {"front's image lets taps through",
       [](EventDispatcherTest& t) { t.engine.node("UI/Front").getComponent<Image>()->setRaycastTarget(false); },
       {"back"}},
      {"group over front not interactable",
       [](EventDispatcherTest& t) { t.engine.node("UI/Front").addComponent<CanvasGroup>().interactable = false; },
       {}},
      {"group over front lets taps through",
       [](EventDispatcherTest& t) { t.engine.node("UI/Front").addComponent<CanvasGroup>().blocksRaycasts = false; },
       {"back"}},
      {"group over everything not interactable",
       [](EventDispatcherTest& t) { t.engine.node("UI").addComponent<CanvasGroup>().interactable = false; },
       {}},
      {"dispatcher switched off", [](EventDispatcherTest&) { EventDispatcher::current()->setEnabled(false); }, {}},
  };
  for (const auto& c : cases) {
    SetUp();
    c.change(*this);
    tap({270, 480});
    EXPECT_EQ(said(), c.expected) << c.name;
  }
}

TEST_F(EventDispatcherTest, DispatcherSwitchedBackOnAndMadeCurrentRoutesAgain) {
  EventDispatcher* dispatcher = EventDispatcher::current();
  ASSERT_EQ(dispatcher, &engine.node("UI").getComponent<EventSystem>()->dispatcher());
  dispatcher->setEnabled(false);
  tap({370, 480});
  EventDispatcher other;
  other.makeCurrent();  // a dispatcher that is not the scene's: the scene's stops routing
  dispatcher->setEnabled(true);
  tap({370, 480});
  dispatcher->makeCurrent();
  tap({370, 480});
  EXPECT_EQ(said(), (Said{"front"}));
}

TEST_F(EventDispatcherTest, PressEndingOffTheButtonDoesNotClick) {
  touch({370, 480}, {{372, 482}});              // wobbles less than the threshold: a tap
  touch({370, 480}, {{150, 480}});              // slides onto Back: no click anywhere
  InputState& input = engine.engine().input();  // held: the pressed look, then released elsewhere
  input.beginTouch(0, {370, 480});
  engine.frames(1);
  EXPECT_TRUE(button("UI/Front").held());
  input.endTouch(0, {370, 480}, true);  // cancelled by the system
  engine.frames(1);
  EXPECT_FALSE(button("UI/Front").held());
  EXPECT_EQ(said(), (Said{"front"}));
}

TEST_F(EventDispatcherTest, DragOverTheStripMovesItsContentAndCancelsThePress) {
  Node& content = engine.node("UI/Strip/Content");
  // Began on the item's button; 8 px is still a press, 40 px is a drag of 40 px = 80 units.
  touch({270, 50}, {{278, 50}, {310, 50}, {330, 55}});
  EXPECT_EQ(said(), (Said{"down", "begin-drag", "end-drag", "up"}));
  // The content follows the finger from where the drag began (310 px), not from the touch's start.
  EXPECT_FLOAT_EQ(content.rect().anchoredPosition.x, (330 - 310) / 0.5f);
  EXPECT_FLOAT_EQ(content.rect().anchoredPosition.y, 0);
}

// Fingers 1 and 2 go down on the strip's item 100 px apart and move left together, 20 px a
// frame in turns, twice each; then the case's finger lifts and the other goes on 60 px alone.
// The first finger's drag begins at 200 px, past the threshold.
TEST_F(EventDispatcherTest, AStripFollowsItsFirstFingerAloneAndIsLetGoWhenItLifts) {
  struct Case {
    const char* name;
    int liftedFirst;
    float content;  // units: the first finger's way from where its drag began, 0.5 px a unit
    Said said;
  };
  const std::vector<Case> cases = {
      {"the second finger lifted: the first goes on with the strip",
       2,
       (120 - 200) / 0.5f,
       {"down", "begin-drag", "end-drag", "up"}},
      {"the first finger lifted: the strip is let go, the second moves nothing",
       1,
       (180 - 200) / 0.5f,
       {"down", "begin-drag", "end-drag", "up"}},
  };
  for (const auto& c : cases) {
    SetUp();
    engine.node("UI/Strip/Content").rect().anchoredPosition.x = 0;
    InputState& input = engine.engine().input();
    input.beginTouch(1, {220, 50});
    engine.frames(1);
    input.beginTouch(2, {320, 50});
    engine.frames(1);
    for (float step = 1; step <= 2; ++step) {
      input.moveTouch(1, {220 - 20 * step, 50});
      engine.frames(1);
      input.moveTouch(2, {320 - 20 * step, 50});
      engine.frames(1);
    }
    const int other = c.liftedFirst == 1 ? 2 : 1;
    input.endTouch(c.liftedFirst, input.touch(c.liftedFirst)->position);
    engine.frames(1);
    const Vec2 from = input.touch(other)->position;
    for (float step = 1; step <= 3; ++step) {
      input.moveTouch(other, from - Vec2{20 * step, 0});
      engine.frames(1);
    }
    input.endTouch(other, input.touch(other)->position);
    engine.frames(1);
    EXPECT_FLOAT_EQ(engine.node("UI/Strip/Content").rect().anchoredPosition.x, c.content) << c.name;
    EXPECT_EQ(said(), c.said) << c.name;
  }
}

TEST_F(EventDispatcherTest, TapOnAStripItemClicksItWithoutDragging) {
  tap({270, 50});
  EXPECT_EQ(said(), (Said{"down", "up", "item"}));  // the finger is up before the click runs
  EXPECT_FLOAT_EQ(engine.node("UI/Strip/Content").rect().anchoredPosition.x, 0);
}

TEST_F(EventDispatcherTest, SwitchingOffMidDragEndsTheDrag) {
  InputState& input = engine.engine().input();
  input.beginTouch(0, {270, 50});
  engine.frames(1);
  input.moveTouch(0, {320, 50});
  engine.frames(1);
  EXPECT_TRUE(engine.node("UI/Strip").getComponent<ScrollStrip>()->dragging());
  EventDispatcher::current()->setEnabled(false);
  EXPECT_FALSE(engine.node("UI/Strip").getComponent<ScrollStrip>()->dragging());
  EXPECT_EQ(said(), (Said{"down", "begin-drag", "end-drag", "up"}));
}

TEST_F(EventDispatcherTest, HarnessPressFollowsTheSameRules) {
  EXPECT_TRUE(button("UI/Front").press());
  button("UI/Back").setInteractable(false);
  EXPECT_FALSE(button("UI/Back").press());
  engine.node("UI").addComponent<CanvasGroup>().interactable = false;
  EXPECT_FALSE(button("UI/Front").press());
  EXPECT_EQ(said(), (Said{"front"}));
}

}  // namespace
}  // namespace platform
