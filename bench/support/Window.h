#pragma once

// What drew a window row: SDL's video driver and the renderer the game chose, read from the
// game's own log lines ("Video driver: ...", "Renderer: ..."). SDL's dummy driver opens no
// window at all, so a figure measured on it would be no window's: the rows refuse it.
#include <sstream>
#include <string>

namespace bench {

struct WindowDrawn {
  std::string driver;    // "x11", "wayland", "dummy"...
  std::string renderer;  // the rest of the game's "Renderer: " line

  bool software() const { return renderer.rfind("software", 0) == 0; }
  bool dummy() const { return driver.empty() || driver == "dummy"; }
  std::string describe() const { return "video " + driver + ", renderer " + renderer; }
  static constexpr const char* kDummyRefusal =
      "SDL's dummy video driver draws no window: run on a display (Xvfb :N, DISPLAY=:N)";
};

inline WindowDrawn windowDrawnFrom(const std::string& log) {
  WindowDrawn drawn;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("Video driver: ", 0) == 0) drawn.driver = line.substr(14);
    if (line.rfind("Renderer: ", 0) == 0) drawn.renderer = line.substr(10);
  }
  return drawn;
}

}  // namespace bench
