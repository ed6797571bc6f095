#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/render/WindowRenderer.h"

namespace platform {

class Engine;

// Called after every frame the window shows; returning false closes the window as if the
// player had (start-up and idle measurements use it).
using FrameObserver = std::function<bool(Engine&)>;

// How the desktop game was asked to start.
struct DesktopLaunch {
  int width = 540, height = 960;            // the screen's size and aspect in points
  bool sizeGiven = false;                   // true: open at that size, not the remembered one
  std::filesystem::path settingsFile = {};  // where the window's size, place and the volume are kept; empty: not kept
  std::optional<RendererChoice> renderer = {};  // forced; else the settings' choice
  FrameObserver afterFrame = {};                // optional: runs after each frame, false closes the window
  // Optional: runs once the window is open, before its first frame (the first scene, built
  // while the window opened, is switched in here). What it throws closes the window.
  std::function<void()> windowOpened = {};
};

// Runs the game in a portrait desktop window until it is closed: a resizable window of
// width x height points (shrunk to fit the display) or of the size it had last time,
// letterboxed to keep that aspect and drawn at the display's full pixel density, 60 frames a
// second in step with the display. F11 and Alt+Enter switch full screen. Mouse, touch and
// keys go to engine.input(); closing the window, or the host asking the app to finish
// (engine.requestExit()), saves the settings and ends with
// engine.shutdown(). Returns the process exit code. Throws PlatformError when no window
// can be opened.
int runDesktop(Engine& engine, const DesktopLaunch& launch);

// The window of runDesktop and its frames, for a loop that someone else drives (runDesktop's
// own, or the browser's animation frames). Opening it throws PlatformError when no window can
// be opened.
class WindowLoop {
 public:
  WindowLoop(Engine& engine, const DesktopLaunch& launch);
  ~WindowLoop();
  // One frame: the window's events, then (unless the game is paused) a step of the engine
  // drawn into the window. False once the window is to close; nothing is stepped then.
  bool frame();
  void finish();  // the window's settings saved, the engine shut down

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
