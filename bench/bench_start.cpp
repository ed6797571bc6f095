// Start-up: process start to the first frame of "GameScene" in a 540x960 window, as the game
// program measures it itself (--report-start), against the floor: a bare SDL window with the
// same renderer presenting its first frame (this program run again with --bare-window). The
// medians of five starts of each, interleaved. The row names the video driver and renderer,
// and refuses SDL's dummy driver, which opens no window.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <vector>

#include "platform/time/ProcessClock.h"
#include "support/Goal.h"
#include "support/Processes.h"
#include "support/RawWindow.h"
#include "support/Window.h"

namespace {

constexpr const char* kRow = "process start to first GameScene frame, 540x960 window";

double secondsAfter(const std::string& output) {
  auto at = output.find("start: ");
  return at == std::string::npos ? -1 : std::stod(output.substr(at + 7));
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_StartToFirstGameFrame(benchmark::State& state) {
  std::vector<double> starts, floors;
  bench::WindowDrawn drawn;
  for (auto _ : state)
    for (int i = 0; i < 5; ++i) {
      auto data = bench::freshFolder("mirelle-bench-start");
      auto run = bench::runGame({"--size", "540x960", "--data", data.string(), "--report-start", "--log"});
      drawn = bench::windowDrawnFrom(run.output);
      if (drawn.dummy()) return bench::refuse(state, kRow, bench::WindowDrawn::kDummyRefusal);
      starts.push_back(run.status == 0 ? secondsAfter(run.output) : -1);
      auto bare = bench::runProgram("/proc/self/exe", {"--bare-window", drawn.software() ? "software" : "accelerated"});
      floors.push_back(bare.status == 0 ? secondsAfter(bare.output) : -1);
    }
  if (*std::min_element(starts.begin(), starts.end()) < 0)
    return bench::refuse(state, kRow, "the game did not report its start");
  state.counters["floor_ok"] = *std::min_element(floors.begin(), floors.end()) >= 0;
  bench::reportGoal(state, std::string(kRow) + " (" + drawn.describe() + "; floor: a bare SDL window, one present)",
                    "s", median(starts), 0.20, median(floors));
}
BENCHMARK(BM_StartToFirstGameFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The floor's own start: a window of the game's size, one present, the time since the process began.
int bareWindowStart(bool software) {
  bench::RawWindow raw(540, 960, software);
  raw.present();
  std::cout << "start: " << platform::secondsSinceProcessStart() << " s" << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--bare-window") == 0)
    return bareWindowStart(std::strcmp(argv[2], "software") == 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
