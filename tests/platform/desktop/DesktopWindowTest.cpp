/*
 * Runs whole desktop sessions inside the test process: each test prepares a TestEngine, calls
 * runDesktop, which comes back once the window has closed, and then inspects the engine and, where
 * it matters, the settings file. The user is played by components placed in the scene; they count
 * their own updates and push SDL events into the queue that the window loop reads, so a frame
 * number decides when each input happens. Tests about a remembered size or place write the
 * settings before the run and load them again afterwards. The last test makes the run fail through
 * a launch callback instead.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/desktop/DesktopSettings.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/host/Clipboard.h"
#include "platform/input/InputState.h"
#include "platform/scene/Registration.h"
#include "platform/scene/SceneError.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

// Plays the user of a real window: clicks the middle of the window on frame 2 and closes
// the window on frame 5, through SDL's own event queue.
class WindowUser : public Component {
 public:
  void update() override {
    // Counted before the checks below, so the first update is frame 1.
    ++frames;
    if (frames == 2) click();
    // The close request is pushed during the fifth update and takes effect before a sixth, which
    // is why the test expects exactly 5 frames.
    if (frames == 5) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  }
  int frames = 0;

 private:
  static void click() {
    // SDL reports no mouse focus when the pointer is over none of its windows, so the fallback
    // looks up ID 1, the first window SDL creates.
    SDL_Window* window = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetWindowFromID(1);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // A click needs both events, press before release, at the same point: in a 270 x 480 window
    // that is 135, 240. Both are queued within one frame.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = w / 2;
      e.button.y = h / 2;
      SDL_PushEvent(&e);
    }
  }
};

// A namespace-scope object, so the name is registered during static initialisation, before a test
// loads a scene that asks for it.
const Registration<WindowUser> kWindowUser("WindowUserForTests");

// Runs with SDL's dummy video driver (as ctest sets it) or a real display.
TEST(DesktopWindowTest, RunsFramesRoutesClicksAndShutsDownOnClose) {
  testing_support::TestEngine engine;
  engine.loadText(R"({"nodes": [{"name": "UI", "components": [{"type": "EventSystem"}, {"type": "WindowUserForTests"}],
    "children": [{"name": "Button", "components": [{"type": "Image", "sprite": "sample_white"},
      {"type": "Button", "onClick": [{"target": "UI/Button/Label", "call": "Text.SetText", "arg": "clicked"}]}],
      "children": [{"name": "Label", "components": [{"type": "Text", "text": "not yet"}]}]}]}]})");
  // Taken before the run because only the growth matters: the run itself has to save the store at
  // least once.
  int savesBefore = engine.store().savedCount();
  const auto settings = testing_support::freshFolder("window") / "settings.json";
  EXPECT_EQ(runDesktop(engine.engine(), {.width = 270, .height = 480, .settingsFile = settings}), 0);
  EXPECT_EQ(engine.node("UI").getComponent<WindowUser>()->frames, 5);
  EXPECT_EQ(engine.node("UI/Button/Label").getComponent<Text>()->text(), "clicked");
  // Closing the window leaves the engine paused, and the drawer checked below must be gone too,
  // since the engine lives on after the window's renderer.
  EXPECT_TRUE(engine.engine().paused());
  EXPECT_GT(engine.store().savedCount(), savesBefore);
  EXPECT_EQ(engine.engine().drawer(), nullptr);
  EXPECT_TRUE(loadSettings(settings).width.has_value()) << "closing the window remembers its size";
}

// Presses F11 on frame 2 and closes on frame 4; remembers the window's size on frame 1.
class FullScreenUser : public Component {
 public:
  void update() override {
    ++frames;
    SDL_Window* window = SDL_GetWindowFromID(1);
    // Read on frame 1, before F11 on frame 2 can change the size, so these fields hold the size
    // the window opened with.
    if (frames == 1) SDL_GetWindowSize(window, &openedWidth, &openedHeight);
    SDL_Event e{};
    if (frames == 2) {
      e.type = SDL_KEYDOWN;
      e.key.keysym.sym = SDLK_F11;
    }
    if (frames == 4) e.type = SDL_QUIT;
    // The event starts zeroed, so its type stays 0 on frames with nothing to send, and no empty
    // event enters the queue.
    if (e.type) SDL_PushEvent(&e);
  }
  int frames = 0, openedWidth = 0, openedHeight = 0;
};

const Registration<FullScreenUser> kFullScreenUser("FullScreenUserForTests");

TEST(DesktopWindowTest, OpensAtTheRememberedSizeAndKeepsFullScreenForTheNextStart) {
  const auto settings = testing_support::freshFolder("window-fullscreen") / "settings.json";
  DesktopSettings before;
  // These differ from the 270 x 480 passed to runDesktop below, so an opened size of 300 x 520 can
  // only come from the settings file. The volume is there to show that saving at close keeps a
  // value the user did not touch.
  before.width = 300, before.height = 520, before.volume = 0.25f;
  saveSettings(settings, before);
  testing_support::TestEngine engine;
  engine.loadText(R"({"nodes": [{"name": "UI", "components": [{"type": "FullScreenUserForTests"}]}]})");
  EXPECT_EQ(runDesktop(engine.engine(), {.width = 270, .height = 480, .settingsFile = settings}), 0);
  // The scene's nodes outlive the run, so the component and what it recorded can still be read.
  auto* user = engine.node("UI").getComponent<FullScreenUser>();
  EXPECT_EQ(user->openedWidth, 300);
  EXPECT_EQ(user->openedHeight, 520);
  DesktopSettings after = loadSettings(settings);
  EXPECT_TRUE(after.fullScreen) << "F11 switched to full screen";
  EXPECT_EQ(after.width, 300) << "the windowed size survives full screen";
  EXPECT_FLOAT_EQ(after.volume, 0.25f);
}

// Plays the phone's activity: sent to the background and back on frame 2, the back key on
// frame 3, and the host finishing the app on frame 4.
class PhoneActivity : public Component {
 public:
  void update() override {
    ++frames;
    if (frames == 2) {
      // Both events go into the queue in one frame, background first; that order is what makes the
      // lifecycle text read pause, then resume.
      for (Uint32 type : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND}) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
      }
    }
    if (frames == 3) {
      SDL_Event e{};
      e.type = SDL_KEYDOWN;
      e.key.keysym.sym = SDLK_AC_BACK;
      SDL_PushEvent(&e);
    }
    // The back key is pushed during frame 3, after that frame's input was gathered, so this check
    // first holds on frame 4. It stands before the exit request, in the last update there is.
    if (engine().input().keyDown(kKeyEscape)) backOnFrame = frames;
    if (frames == 4) engine().requestExit();
  }
  // Each entry ends in a space, so the calls add up to one string that shows both their number and
  // their order.
  void onPause(bool paused) override { lifecycle += paused ? "pause " : "resume "; }
  int frames = 0, backOnFrame = 0;
  std::string lifecycle;
};

const Registration<PhoneActivity> kPhoneActivity("PhoneActivityForTests");

TEST(DesktopWindowTest, MapsThePhonesPauseResumeAndBackKeyAndEndsWhenTheHostFinishesTheApp) {
  const auto settings = std::filesystem::path(testing::TempDir()) / "window-phone" / "settings.json";
  testing_support::TestEngine engine;
  engine.loadText(R"({"nodes": [{"name": "App", "components": [{"type": "PhoneActivityForTests"}]}]})");
  EXPECT_EQ(runDesktop(engine.engine(), {.width = 270, .height = 480, .settingsFile = settings}), 0);
  auto* app = engine.node("App").getComponent<PhoneActivity>();
  EXPECT_EQ(app->frames, 4) << "no frame after the host asked the app to finish";
  EXPECT_EQ(app->backOnFrame, 4) << "the back key is the escape key, seen in the next frame";
  EXPECT_EQ(app->lifecycle, "pause resume pause ") << "paused and resumed, then paused by the shutdown";
}

// A place remembered on a monitor that is no longer there.
TEST(DesktopWindowTest, AWindowRememberedOffTheDisplaysOpensOnOne) {
  const auto settings = testing_support::freshFolder("window-off-screen") / "settings.json";
  DesktopSettings before;
  // The size matches the launch size, so only the far-off corner can make the window move.
  // PhoneActivity serves here just to end the run after four frames.
  before.width = 270, before.height = 480, before.x = 9000, before.y = -5000;
  saveSettings(settings, before);
  testing_support::TestEngine engine;
  engine.loadText(R"({"nodes": [{"name": "App", "components": [{"type": "PhoneActivityForTests"}]}]})");
  EXPECT_EQ(runDesktop(engine.engine(), {.width = 270, .height = 480, .settingsFile = settings}), 0);
  // The run has shut the video system down, so it is started again to ask for the display bounds.
  // SDL counts these starts, and the quit below pairs with this one.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  SDL_Rect usable{};
  SDL_GetDisplayUsableBounds(0, &usable);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  DesktopSettings after = loadSettings(settings);
  // Both coordinates are optional values and are dereferenced below, so the test stops here if
  // either was not saved.
  ASSERT_TRUE(after.x && after.y);
  EXPECT_GE(*after.x, usable.x);
  // The right edge counts as well as the left: a window 270 wide on a usable area from 0 to 1920
  // may start at 1650 at most.
  EXPECT_LE(*after.x + *after.width, usable.x + usable.w);
  EXPECT_GE(*after.y, usable.y);
  EXPECT_LE(*after.y + *after.height, usable.y + usable.h);
}

// The first scene fails to build while the window opens: the engine, which outlives the
// window, keeps neither its renderer nor a clipboard of the video system that was shut down.
TEST(DesktopWindowTest, AFirstSceneThatFailsWhileTheWindowOpensLeavesTheEngineNoWindowServices) {
  testing_support::TestEngine engine;
  DesktopLaunch launch{.width = 270,
                       .height = 480,
                       .settingsFile = testing_support::freshFolder("window-broken-scene") / "settings.json"};
  // Throws from inside runDesktop while the window is already open, so the cleanup has to happen
  // while the exception unwinds, not only on a normal return.
  launch.windowOpened = [] { throw SceneError("broken.json", "UI", "type", "no such component"); };
  EXPECT_THROW(runDesktop(engine.engine(), launch), SceneError);
  EXPECT_EQ(engine.engine().drawer(), nullptr);
  EXPECT_EQ(engine.engine().find<Clipboard>(), nullptr);
}

}  // namespace
}  // namespace platform
