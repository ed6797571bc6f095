// CPU the game's window takes while the player looks at dress-up and does nothing: a
// 540x960 window at 60 frames a second, all of the process' threads counted.
#include <sys/resource.h>

#include <chrono>

#include "platform/desktop/DesktopWindow.h"
#include "support/Game.h"
#include "support/Goal.h"

namespace {

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Cores used over `frames` frames, after `warmUp` frames in which textures are made.
double idleCores(platform::Engine& engine, int warmUp, int frames) {
  int frame = 0;
  double cpuStart = 0;
  auto wallStart = std::chrono::steady_clock::now();
  double cores = 0;
  platform::DesktopLaunch launch;
  launch.sizeGiven = true;
  launch.settingsFile = std::filesystem::temp_directory_path() / "mirelle-bench-window.json";
  launch.afterFrame = [&](platform::Engine&) {
    ++frame;
    if (frame == warmUp) {
      cpuStart = cpuSeconds();
      wallStart = std::chrono::steady_clock::now();
    }
    if (frame < warmUp + frames) return true;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    cores = (cpuSeconds() - cpuStart) / wall;
    return false;
  };
  platform::runDesktop(engine, launch);
  return cores;
}

void BM_IdleWindowCpu(benchmark::State& state) {
  if (!getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
  bench::Game game = bench::loadGame(540, 960);
  game.play(bench::kToDressUp);
  double cores = 0;
  for (auto _ : state) cores = idleCores(*game.engine, 60, 240);
  bench::reportGoal(state, "CPU of the window idle on dress-up, 540x960, 60 fps", "cores", cores, 0.25);
}
BENCHMARK(BM_IdleWindowCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
