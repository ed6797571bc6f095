/*
 * Drives keyboard focus through a real engine: each test sends key presses as input, lets frames
 * run, then looks at which button has the focus, what the buttons said and where the ring lies.
 * The scene's buttons report to one Probe labelled "log", so a press shows up as that button's
 * name in the journal. Focus is read from the EventSystem on the UI node. The fixture loads the
 * scene afresh for each test, with nothing focused, and focus then builds up from key to key, so
 * the order of calls inside a test matters.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/KeyboardFocus.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

using testing_support::Probe;

// A 540 x 960 screen: buttons A and B on a top row, C below them, D under a cover, and a
// modal popup with its own button P. Every button says its name.
constexpr const char* kScene = R"({"nodes": [{"name": "UI", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
 "components": [{"type": "EventSystem", "focusRing": "UI/Ring"}], "children": [
  {"name": "Log", "components": [{"type": "Probe", "label": "log"}]},
  {"name": "B", "rect": {"anchor": [0, 1], "pos": [600, -200], "size": [200, 200]},
   "components": [{"type": "Image", "sprite": "sample_square"},
                  {"type": "Button", "onClick": [{"target": "UI/Log", "call": "Probe.Say", "arg": "B"}]}]},
  {"name": "A", "rect": {"anchor": [0, 1], "pos": [200, -210], "size": [200, 200]},
   "components": [{"type": "Image", "sprite": "sample_square"},
                  {"type": "Button", "onClick": [{"target": "UI/Log", "call": "Probe.Say", "arg": "A"}]}]},
  {"name": "C", "rect": {"anchor": [0, 1], "pos": [200, -700], "size": [200, 200]},
   "components": [{"type": "Image", "sprite": "sample_square"},
                  {"type": "Button", "onClick": [{"target": "UI/Log", "call": "Probe.Say", "arg": "C"}]}]},
  {"name": "D", "rect": {"anchor": [0, 0], "pos": [200, 300], "size": [200, 200]},
   "components": [{"type": "Image", "sprite": "sample_square"},
                  {"type": "Button", "onClick": [{"target": "UI/Log", "call": "Probe.Say", "arg": "D"}]}]},
  {"name": "Cover", "rect": {"anchor": [0, 0], "pos": [200, 300], "size": [300, 300]},
   "components": [{"type": "Image", "sprite": "sample_square"}]},
  {"name": "Popup", "active": false, "rect": {"anchor": [0.5, 0.5], "size": [600, 600]},
   "components": [{"type": "Image", "sprite": "sample_square"}, {"type": "Animator"}, {"type": "Modal"}], "children": [
    {"name": "P", "rect": {"anchor": [0.5, 0.5], "size": [150, 150]},
     "components": [{"type": "Image", "sprite": "sample_square"},
                    {"type": "Button", "onClick": [{"target": "UI/Log", "call": "Probe.Say", "arg": "P"}]}]}]},
  {"name": "Ring", "active": false, "components": [{"type": "Image", "sprite": "sample_square", "raycastTarget": false}]}
]}]})";

class KeyboardFocusTest : public ::testing::Test {
 public:
  void SetUp() override {
    engine.loadText(kScene);
    // The journal is static and outlives a fixture, so words from an earlier test would otherwise
    // count in this one.
    Probe::journal().clear();
  }
  // One full keystroke: a frame sees the key down and another sees it up. Without the release and
  // its frame, a second Tab in a row would not be a new press.
  void key(int code) {
    engine.engine().input().pressKey(code);
    engine.frames(1);
    engine.engine().input().releaseKey(code);
    engine.frames(1);
  }
  // An empty string stands for no focus; every button in the scene has a name, so the two cannot
  // be confused.
  std::string focused() {
    const Button* button = engine.node("UI").getComponent<EventSystem>()->focus().focused();
    return button ? button->node().name() : "";
  }
  std::vector<std::string> said() { return Probe::said("log"); }

  testing_support::TestEngine engine;
};

// B is listed before A in the scene and sits 10 units higher (-200 against -210), yet A comes
// first: buttons at nearly the same height count as one row, read from the left. The fourth Tab
// shows the wrap from C to A.
TEST_F(KeyboardFocusTest, TabVisitsTappableButtonsInReadingOrderAndWraps) {
  std::vector<std::string> visited;
  for (int i = 0; i < 4; ++i) {
    key(kKeyTab);
    visited.push_back(focused());
  }
  // D lies under the cover: a finger could not tap it, so neither can the keyboard.
  EXPECT_EQ(visited, (std::vector<std::string>{"A", "B", "C", "A"}));
  // Shift is pressed without a release, so it is still down in both frames of the Tab that
  // follows. Going back from A, the first button, wraps to C.
  engine.engine().input().pressKey(kKeyLeftShift);
  key(kKeyTab);
  EXPECT_EQ(focused(), "C") << "Shift+Tab goes back";
}

TEST_F(KeyboardFocusTest, EnterTapsTheFocusedButtonAndTheRingCoversIt) {
  EXPECT_FALSE(engine.active("UI/Ring"));
  key(kKeyEnter);
  EXPECT_TRUE(said().empty()) << "nothing focused, nothing pressed";
  // Two Tabs move past A to B, so the words below can only come from the focused button, not from
  // the first one. Enter and Space each press it once.
  key(kKeyTab);
  key(kKeyTab);
  key(kKeyEnter);
  key(kKeySpace);
  EXPECT_EQ(said(), (std::vector<std::string>{"B", "B"}));
  EXPECT_TRUE(engine.active("UI/Ring"));
  Rect ring = engine.node("UI/Ring").worldRect(), b = engine.node("UI/B").worldRect();
  EXPECT_NEAR(ring.x, b.x, 0.5f);
  EXPECT_NEAR(ring.y, b.y, 0.5f);
  EXPECT_NEAR(ring.width, b.width, 0.5f);
  EXPECT_NEAR(ring.height, b.height, 0.5f);
}

TEST_F(KeyboardFocusTest, AnOpenPopupTakesTheFocusAndABlockedButtonIsNotPressed) {
  key(kKeyTab);
  ASSERT_EQ(focused(), "A");
  // Showing the popup is not enough: a modal with an Animator counts as open through its IsOpen
  // flag, so both are set before the next key.
  engine.node("UI/Popup").setActive(true);
  engine.node("UI/Popup").getComponent<Animator>()->setBool("IsOpen", true);
  key(kKeyEnter);
  EXPECT_EQ(focused(), "") << "A is under the popup's backdrop";
  EXPECT_TRUE(said().empty());
  engine.harness().waitSeconds(0.25);  // fully shown for the settle time: its button reacts
  // The second Tab matters: if A, B or C were still reachable, focus would move on to it instead
  // of wrapping back to P.
  key(kKeyTab);
  key(kKeyTab);
  EXPECT_EQ(focused(), "P") << "the popup's button is the only one reachable";
  key(kKeyEnter);
  EXPECT_EQ(said(), (std::vector<std::string>{"P"}));
}

}  // namespace
}  // namespace platform
