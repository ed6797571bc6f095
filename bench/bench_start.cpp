// Start-up: process start to the first frame of "GameScene" in a 540x960 window, as the game
// program measures it itself (--report-start). The median of five starts.
#include <algorithm>
#include <vector>

#include "support/Goal.h"
#include "support/Processes.h"

namespace {

double startSeconds() {
  auto data = bench::freshFolder("mirelle-bench-start");
  auto run = bench::runGame({"--size", "540x960", "--data", data.string(), "--report-start"});
  auto at = run.output.find("start: ");
  if (run.status != 0 || at == std::string::npos) return -1;
  return std::stod(run.output.substr(at + 7));
}

void BM_StartToFirstGameFrame(benchmark::State& state) {
  std::vector<double> starts;
  for (auto _ : state)
    for (int i = 0; i < 5; ++i) starts.push_back(startSeconds());
  std::sort(starts.begin(), starts.end());
  if (starts.front() < 0) state.SkipWithError("the game did not report its start");
  bench::reportGoal(state, "process start to first GameScene frame, 540x960 window", "s", starts[starts.size() / 2],
                    0.25);
}
BENCHMARK(BM_StartToFirstGameFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
