#include <gtest/gtest.h>

#include <vector>

#include "platform/input/InputState.h"
#include "platform/ui/ScrollStrip.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

using testing_support::Probe;

// A masked vertical list in the middle of a 540 x 960 screen (canvas scale 0.5): a view
// 400 pixels tall over a content of ten 200-unit rows (1000 pixels), each row a button that
// says its number. A button above the view says "over".
constexpr const char* kScene = R"({"nodes": [{"name": "UI", "components": [{"type": "EventSystem"}], "children": [
  {"name": "Log", "components": [{"type": "Probe", "label": "log"}]},
  {"name": "List", "rect": {"anchor": [0.5, 0.5], "size": [800, 800]},
   "components": [{"type": "Image", "sprite": "sample_square"}, {"type": "RectMask"},
                  {"type": "ScrollStrip", "content": "./Content", "vertical": true, "bounded": true, "inertia": true}],
   "children": [{"name": "Content", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "size": [800, 2000]}, "children": [
     ROWS]}]},
  {"name": "Over", "rect": {"anchor": [0.5, 0.5], "pos": [0, 500], "size": [800, 200]},
   "components": [{"type": "Image", "sprite": "sample_square"},
                  {"type": "Button", "onClick": [{"target": "UI/Log", "call": "Probe.Say", "arg": "over"}]}]}
]}]})";

std::string scene() {
  std::string rows;
  for (int row = 0; row < 10; ++row) {
    if (row > 0) rows += ",";
    rows += R"({"name": "Row)" + std::to_string(row) +
            R"(", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "pos": [0, )" + std::to_string(-200 * row) +
            R"(], "size": [800, 200]}, "components": [{"type": "Image", "sprite": "sample_square"},
       {"type": "Button", "onClick": [{"target": "UI/Log", "call": "Probe.Say", "arg": ")" +
            std::to_string(row) + R"("}]}]})";
  }
  std::string text = kScene;
  text.replace(text.find("ROWS"), 4, rows);
  return text;
}

class ScrollStripTest : public ::testing::Test {
 public:
  void SetUp() override {
    engine.loadText(scene());
    engine.frames(1);
    Probe::journal().clear();
  }
  // A finger down at `from`, `steps` frames moving `perFrame` pixels up each, held still for
  // `heldFrames`, then lifted.
  void drag(Vec2 from, int steps, float perFrame, int heldFrames = 0) {
    InputState& input = engine.engine().input();
    input.beginTouch(0, from);
    engine.frames(1);
    Vec2 at = from;
    for (int i = 0; i < steps; ++i) {
      input.moveTouch(0, at = {at.x, at.y + perFrame});
      engine.frames(1);
    }
    for (int i = 0; i < heldFrames; ++i) {
      input.moveTouch(0, at);
      engine.frames(1);
    }
    input.endTouch(0, at);
    engine.frames(1);
  }
  void tap(Vec2 at) { drag(at, 0, 0); }
  float offset() { return engine.node("UI/List/Content").rect().anchoredPosition.y; }
  ScrollStrip& strip() { return *engine.node("UI/List").getComponent<ScrollStrip>(); }
  std::vector<std::string> said() { return Probe::said("log"); }

  testing_support::TestEngine engine;  // 540 x 960: the view spans y 280..680 (lower-left origin)
};

// Let go of while moving, the list glides on, ever slower, and rests; a finger that stopped
// before letting go leaves it where it is. Nothing is clicked by a drag.
TEST_F(ScrollStripTest, AFlingGlidesOnAndSlowsToRestWhileADragHeldStillStopsWhereTheFingerLeftIt) {
  struct Case {
    const char* name;
    float perFrame;
    int heldFrames;
    bool glides;
  };
  for (const Case& c : {Case{"a quick flick", 8, 0, true}, Case{"a drag held still", 8, 10, false}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    drag({270, 380}, 10, c.perFrame, c.heldFrames);
    const float dragged = (10 - 2) * c.perFrame / 0.5f;  // the drag begins 16 pixels out, past the threshold
    EXPECT_NEAR(offset(), dragged, c.glides ? 20 : 0.01) << "the finger's own drag";
    EXPECT_EQ(strip().gliding(), c.glides);
    float last = offset(), lastStep = 1e9f;
    for (int frame = 0; frame < 180 && strip().gliding(); ++frame) {
      engine.frames(1);
      const float step = offset() - last;
      EXPECT_GT(step, 0) << "on the way the finger went";
      EXPECT_LE(step, lastStep + 0.01f) << "ever slower";
      last = offset();
      lastStep = step;
    }
    EXPECT_FALSE(strip().gliding()) << "at rest within three seconds";
    if (c.glides) {
      EXPECT_GT(offset(), 2 * dragged) << "a fling carries the list well past the finger";
    }
    const float rest = offset();
    engine.frames(30);
    EXPECT_EQ(offset(), rest);
    EXPECT_TRUE(said().empty());
  }
}

// A hard fling stops at the list's end, the last row's bottom on the view's.
TEST_F(ScrollStripTest, AFlingStopsAtTheEnd) {
  drag({270, 300}, 6, 60);
  engine.frames(240);
  EXPECT_FALSE(strip().gliding());
  EXPECT_FLOAT_EQ(offset(), 2000 - 800) << "the content's bottom on the view's bottom";
}

// A finger put down on a gliding list stops it there and clicks nothing; the next tap
// clicks the row under it, as does a tap right after a drag that ended at rest.
TEST_F(ScrollStripTest, AFingerOnAGlidingListStopsItWithoutAClickAndTheNextTapClicks) {
  drag({270, 380}, 10, 6);
  ASSERT_TRUE(strip().gliding());
  engine.frames(5);
  tap({270, 660});
  EXPECT_FALSE(strip().gliding());
  const float stopped = offset();
  engine.frames(10);
  EXPECT_EQ(offset(), stopped) << "stopped where the finger caught it";
  EXPECT_TRUE(said().empty()) << "the finger that stopped it clicked nothing";
  tap({270, 660});  // 20 pixels under the view's top: 40 units plus the offset, in units
  EXPECT_EQ(said(), (std::vector<std::string>{std::to_string(static_cast<int>((40 + stopped) / 200))}));
  Probe::journal().clear();
  drag({270, 300}, 10, 4, 10);
  tap({270, 660});
  EXPECT_EQ(said().size(), 1u) << "a tap after a drag at rest clicks";

  drag({270, 380}, 10, 6);
  while (strip().gliding()) {
    const float before = offset();
    engine.frames(1);
    if ((offset() - before) * 0.5f * 60 < ScrollStrip::kCatchSpeed) break;
  }
  ASSERT_TRUE(strip().gliding());
  tap({270, 660});
  EXPECT_EQ(said().size(), 2u) << "a slow drift is caught by a tap that clicks";
}

// A row scrolled out of the mask is neither drawn nor tapped there: the button over the view
// gets its taps, and a tap there leaves the rows alone.
TEST_F(ScrollStripTest, ARowScrolledOutOfTheMaskTakesNoTapsOutsideIt) {
  drag({270, 300}, 10, 11, 10);  // 198 units up: row 0 above the view, under "Over"
  tap({270, 700});               // above the view, over row 0's new place
  EXPECT_EQ(said(), (std::vector<std::string>{"over"}));
  engine.node("UI/Over").setActive(false);
  tap({270, 700});
  EXPECT_EQ(said(), (std::vector<std::string>{"over"})) << "row 0 lies outside the mask there";
}

}  // namespace
}  // namespace platform
