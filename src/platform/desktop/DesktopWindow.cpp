#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/audio/AudioDevice.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopSettings.h"
#include "platform/desktop/ScreenMapping.h"
#include "platform/desktop/SdlClipboard.h"
#include "platform/desktop/WindowPlace.h"
#include "platform/io/FileNames.h"
#include "platform/io/OpenedFiles.h"
#include "platform/log/Log.h"
#include "platform/render/SdlRenderer.h"

namespace platform {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kLongestStep = 0.1;  // a stall (window dragged, debugger) is not replayed as one huge step

struct SdlVideo {
  SdlVideo() {
    // Touches are read as touches; SDL's mouse copies of them, and touch copies of the
    // mouse, would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // On a phone the loop keeps polling while the activity is paused (it idles, see runDesktop),
    // so the pause reaches the game through the event queue before the app is suspended.
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw PlatformError(std::string("Can't start SDL video: ") + SDL_GetError());
  }
  ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }
};

using WindowPtr = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

// A first window keeps the screen's aspect but fits in 90% of the primary display's usable
// height and width; it is never made larger than asked.
SDL_Point windowSize(int width, int height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {width, height};
  double scale = std::min({1.0, usable.h * 0.9 / height, usable.w * 0.9 / width});
  return {std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale))};
}

// The usable areas of today's displays, the primary first.
std::vector<DesktopBox> displays() {
  std::vector<DesktopBox> found;
  for (int i = 0, count = SDL_GetNumVideoDisplays(); i < count; ++i) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(i, &usable) == 0 && usable.w > 0 && usable.h > 0)
      found.push_back({usable.x, usable.y, usable.w, usable.h});
  }
  return found;
}

// The frame's title bar is not known before the window opens; the remembered place is checked
// as if the frame had one this tall over the window's inside.
constexpr int kTitleBarGuess = 32;

// The window opens as it was left, unless the command line asked for a size; a place left on
// a display that is gone is brought back onto one that is there.
WindowPtr openWindow(const DesktopLaunch& launch, const DesktopSettings& settings) {
  SDL_Point size = windowSize(launch.width, launch.height);
  if (!launch.sizeGiven && settings.width && settings.height) size = {*settings.width, *settings.height};
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (!launch.sizeGiven && settings.x && settings.y) {
    DesktopBox place = placeWindow({*settings.x, *settings.y, size.x, size.y + kTitleBarGuess}, displays());
    x = place.x, y = place.y;
    size = {place.w, std::max(1, place.h - kTitleBarGuess)};
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow("Mirelle 2D", x, y, size.x, size.y, flags);
  if (!window) throw PlatformError(std::string("Can't open the game window: ") + SDL_GetError());
  return WindowPtr(window, &SDL_DestroyWindow);
}

bool isFullScreen(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

// F11 and Alt+Enter switch full screen; they are the window's keys, not the game's.
bool isFullScreenKey(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
  SDL_Keycode key = event.key.keysym.sym;
  return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT));
}

// What the next start opens with: the windowed size and place are kept through full screen.
DesktopSettings remembered(SDL_Window* window, DesktopSettings settings, const Engine& engine) {
  settings.fullScreen = isFullScreen(window);
  if (!settings.fullScreen) {
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowPosition(window, &x, &y);
    // The position is the inside of the window, a new window is placed by its frame: keep the frame's.
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) x -= left, y -= top;
    settings.width = w, settings.height = h, settings.x = x, settings.y = y;
  }
  if (auto* audio = engine.find<AudioDevice>()) settings.volume = audio->outputVolume();
  return settings;
}

// Fits the screen into the window's current output and tells the tree its pixel size.
ScreenMapping layOut(SDL_Window* window, SdlRenderer& renderer, Engine& engine, int width, int height) {
  ScreenMapping mapping;
  SDL_GetWindowSize(window, &mapping.window.x, &mapping.window.y);
  mapping.output = renderer.outputSize();
  mapping.viewport = letterbox(mapping.output, width, height);
  SDL_Rect now = renderer.viewport();
  if (now.x != mapping.viewport.x || now.y != mapping.viewport.y || now.w != mapping.viewport.w ||
      now.h != mapping.viewport.h)
    renderer.setViewport(mapping.viewport);
  if (engine.tree().screenWidth() != mapping.viewport.w || engine.tree().screenHeight() != mapping.viewport.h)
    engine.tree().setScreenSize(mapping.viewport.w, mapping.viewport.h);
  return mapping;
}

// Handles one event; returns false when the window is to close.
bool handle(const SDL_Event& event, SDL_Window* window, Engine& engine, DesktopInput& input,
            const ScreenMapping& mapping) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return false;
    case SDL_APP_WILLENTERBACKGROUND:  // the phone's activity pauses
      engine.setPaused(true);
      return true;
    case SDL_APP_DIDENTERFOREGROUND:  // and resumes
      engine.setPaused(false);
      return true;
    case SDL_DROPFILE:  // a file dropped on the window, for the game to open
      if (event.drop.file) openedFiles(engine).add(utf8Path(event.drop.file));
      SDL_free(event.drop.file);
      return true;
    default:
      break;
  }
  if (isFullScreenKey(event)) {
    if (event.type == SDL_KEYDOWN && !event.key.repeat)
      SDL_SetWindowFullscreen(window, isFullScreen(window) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return true;
  }
  if (event.type == SDL_WINDOWEVENT) {
    if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.setPaused(true);
    if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine.setPaused(false);
    return true;
  }
  input.apply(event, engine.input(), mapping);
  return true;
}

// The loop sleeps out the rest of the frame instead of spinning. Vsync is not trusted to
// do it: a virtual or remote display reports it and then presents at once.
void waitForFrameEnd(Uint64 frameStart) {
  double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / SDL_GetPerformanceFrequency();
  if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
}

// Takes the window's services back from the engine when the window goes, also when the first
// scene fails to build while it opens: the engine outlives the window and must not keep a
// renderer or a clipboard of a video system that was shut down.
struct WindowServices {
  explicit WindowServices(Engine& engine) : engine(engine) {}
  WindowServices(const WindowServices&) = delete;
  WindowServices& operator=(const WindowServices&) = delete;
  ~WindowServices() {
    engine.setDrawer(nullptr);
    engine.provide<Clipboard>(std::unique_ptr<Clipboard>{});
  }
  Engine& engine;
};

}  // namespace

struct WindowLoop::State {
  State(Engine& engine, const DesktopLaunch& launch)
      : engine(engine),
        width(launch.width),
        height(launch.height),
        afterFrame(launch.afterFrame),
        settingsFile(launch.settingsFile),
        settings(loadSettings(launch.settingsFile)) {
    const char* driver = SDL_GetCurrentVideoDriver();
    debugLog(std::string("Video driver: ") + (driver ? driver : "none"));
    if (settings.log) log().setEcho(true);
    if (auto* audio = engine.find<AudioDevice>()) audio->setOutputVolume(settings.volume);
    window = openWindow(launch, settings);
    engine.provide<Clipboard>(std::make_unique<SdlClipboard>());
    renderer = SdlRenderer::forWindow(window.get(), launch.renderer.value_or(settings.renderer));
    engine.setDrawer(renderer.get());
    engine.setAlwaysDraw(true);
    if (launch.windowOpened) launch.windowOpened();
  }

  Engine& engine;
  const int width, height;
  FrameObserver afterFrame;
  std::filesystem::path settingsFile;
  // The frame clock runs from before the window opens: the time it takes to appear is time
  // the scene has run (its first frame's step), so a wait the scene began at its start (the
  // loading screen's) goes on while the window opens rather than after.
  Uint64 last = SDL_GetPerformanceCounter();
  SdlVideo video;
  DesktopSettings settings;
  WindowPtr window{nullptr, &SDL_DestroyWindow};
  std::unique_ptr<SdlRenderer> renderer;
  WindowServices services{engine};  // after the renderer: let go of before it is destroyed
  DesktopInput input;
};

WindowLoop::WindowLoop(Engine& engine, const DesktopLaunch& launch) : state_(std::make_unique<State>(engine, launch)) {}

WindowLoop::~WindowLoop() = default;

bool WindowLoop::frame() {
  State& s = *state_;
  Uint64 frameStart = SDL_GetPerformanceCounter();
  ScreenMapping mapping = layOut(s.window.get(), *s.renderer, s.engine, s.width, s.height);
  s.input.beginFrame(s.engine.input());
  bool running = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // A window resized, shown or exposed may have lost the pixels kept from the frame before
    // (the browser clears its canvas whenever SDL sizes it): the next frame is drawn whole.
    if (event.type == SDL_WINDOWEVENT) s.renderer->redrawWhole();
    running = running && handle(event, s.window.get(), s.engine, s.input, mapping);
  }
  double delta = static_cast<double>(frameStart - s.last) / SDL_GetPerformanceFrequency();
  s.last = frameStart;
  if (!running) return false;
  if (s.engine.paused()) return true;  // minimised: no frames until the window comes back
  s.engine.step(std::clamp(delta, 0.0, kLongestStep));
  if (s.afterFrame && !s.afterFrame(s.engine)) return false;
  return !s.engine.exitRequested();
}

void WindowLoop::finish() {
  State& s = *state_;
  if (!s.settingsFile.empty()) saveSettings(s.settingsFile, remembered(s.window.get(), s.settings, s.engine));
  s.engine.shutdown();
}

int runDesktop(Engine& engine, const DesktopLaunch& launch) {
  WindowLoop loop(engine, launch);
  for (;;) {
    Uint64 frameStart = SDL_GetPerformanceCounter();
    if (!loop.frame()) break;
    if (engine.paused())
      SDL_WaitEventTimeout(nullptr, 100);
    else
      waitForFrameEnd(frameStart);
  }
  loop.finish();
  return 0;
}

}  // namespace platform
