// Drawing one frame of "GameScene" with SDL's software renderer at 1080x1920, on dress-up
// with the dresses carousel open.
#include <chrono>

#include "platform/render/SdlRenderer.h"
#include "support/Game.h"
#include "support/Goal.h"

namespace {

void BM_DressUpFrameDraw(benchmark::State& state) {
  bench::Game game = bench::loadGame(1080, 1920);
  game.play(std::string(bench::kToDressUp) + bench::kOpenDresses);
  auto renderer = platform::makeHeadlessRenderer(1080, 1920);
  renderer->draw(game.engine->tree());  // textures are made once, as in a running game
  double totalMs = 0;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    renderer->draw(game.engine->tree());
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  }
  bench::reportGoal(state, "GameScene frame drawn (software), dress-up, carousel open", "ms",
                    totalMs / static_cast<double>(state.iterations()), 2.5);
}
BENCHMARK(BM_DressUpFrameDraw)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
