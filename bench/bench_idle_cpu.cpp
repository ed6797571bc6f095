// CPU the game's window takes while the player looks at dress-up and does nothing: a
// 540x960 window at 60 frames a second, all of the process' threads counted; against the
// floor, a bare SDL window of the same size and renderer presenting 60 cleared frames a
// second, measured right after. The row names the video driver and renderer, and refuses
// SDL's dummy driver, which opens no window.
#include <chrono>

#include "platform/desktop/DesktopWindow.h"
#include "platform/log/Log.h"
#include "support/Game.h"
#include "support/Goal.h"
#include "support/RawWindow.h"
#include "support/Window.h"

namespace {

constexpr const char* kRow = "CPU of the window idle on dress-up, 540x960, 60 fps";

struct Idle {
  double cores = 0;
  int width = 0, height = 0;  // the window, as it opened (fitted to the display)
};

// Cores used over `frames` frames, after `warmUp` frames in which textures are made.
Idle idleCores(platform::Engine& engine, int warmUp, int frames) {
  int frame = 0;
  double cpuStart = 0;
  auto wallStart = std::chrono::steady_clock::now();
  Idle idle;
  platform::DesktopLaunch launch;
  launch.sizeGiven = true;
  launch.settingsFile = std::filesystem::temp_directory_path() / "mirelle-bench-window.json";
  launch.afterFrame = [&](platform::Engine&) {
    ++frame;
    if (frame == warmUp) {
      cpuStart = bench::cpuSeconds();
      wallStart = std::chrono::steady_clock::now();
      SDL_GetWindowSize(SDL_GetWindowFromID(1), &idle.width, &idle.height);
    }
    if (frame < warmUp + frames) return true;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    idle.cores = (bench::cpuSeconds() - cpuStart) / wall;
    return false;
  };
  platform::runDesktop(engine, launch);
  return idle;
}

void BM_IdleWindowCpu(benchmark::State& state) {
  if (!getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);  // runs, and is refused below
  bench::Game game = bench::loadGame(540, 960);
  game.play(bench::kToDressUp);
  platform::log().setCapture(true);
  platform::log().clearLines();
  Idle idle;
  for (auto _ : state) idle = idleCores(*game.engine, 60, 240);
  std::string lines;
  for (const auto& line : platform::log().lines()) lines += line + "\n";
  const bench::WindowDrawn drawn = bench::windowDrawnFrom(lines);
  if (drawn.dummy()) return bench::refuse(state, kRow, bench::WindowDrawn::kDummyRefusal);
  const double floor = bench::rawWindowIdleCores(idle.width, idle.height, drawn.software(), 240);
  bench::reportGoal(state, std::string(kRow) + " (" + drawn.describe() + "; floor: a bare SDL window, cleared frames)",
                    "cores", idle.cores, 0.10, floor);
}
BENCHMARK(BM_IdleWindowCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
