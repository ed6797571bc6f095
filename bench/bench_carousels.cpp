// Per-frame cost of the thirteen carousels of "GameScene" (and the two back-layer strips),
// all open at once, resting on an item: their own per-frame work alone, and a whole frame
// of the scene around them, nothing drawn. The same with the wardrobe ten times larger
// (the carousel generator's --factor 10, written for the bench build only).
#include <chrono>

#include "carousels/BackLayerCarousel.h"
#include "carousels/ScrollSnapManager.h"
#include "support/Game.h"
#include "support/Goal.h"

namespace {

bench::Game makeGame(const std::filesystem::path& scenes) {
  bench::Game game = bench::loadGame(1080, 1920, scenes);
  auto& engine = *game.engine;
  // Every panel open at once, a little off its rest position so that each one eases.
  for (auto* carousel : engine.tree().findAll<ScrollSnapManager>(true)) {
    for (auto* at = &carousel->node(); at; at = at->parent()) at->setActive(true);
    carousel->scrollContent->rect().anchoredPosition.x = -3;
  }
  for (int i = 0; i < 3; ++i) engine.step(1.0 / 60.0);
  return game;
}

const std::filesystem::path kScenes = std::filesystem::path(MIRELLE_ASSETS_DIR) / "scenes";

// What the carousels themselves cost: their per-frame calls, nothing else of the frame.
void BM_CarouselUpdates(benchmark::State& state) {
  auto game = makeGame(kScenes);
  auto carousels = game.engine->tree().findAll<ScrollSnapManager>(false);
  auto backs = game.engine->tree().findAll<BackLayerCarousel>(false);
  for (auto _ : state) {
    for (auto* c : carousels) c->update();
    for (auto* b : backs) b->update();
  }
  state.counters["carousels"] = static_cast<double>(carousels.size());
  state.counters["backStrips"] = static_cast<double>(backs.size());
}
BENCHMARK(BM_CarouselUpdates)->Unit(benchmark::kMicrosecond);

// A whole frame of "GameScene" with the thirteen carousels open.
void BM_GameSceneFrameWithEveryCarouselOpen(benchmark::State& state) {
  auto game = makeGame(kScenes);
  for (auto _ : state) game.engine->step(1.0 / 60.0);
  state.counters["carousels"] = static_cast<double>(game.engine->tree().findAll<ScrollSnapManager>(false).size());
}
BENCHMARK(BM_GameSceneFrameWithEveryCarouselOpen)->Unit(benchmark::kMicrosecond);

// The same frame with ten times the items.
void BM_GameSceneFrameAtTenTimesTheWardrobe(benchmark::State& state) {
  auto game = makeGame(MIRELLE_BENCH_SCENES_10X);
  double totalUs = 0;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    game.engine->step(1.0 / 60.0);
    totalUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
  }
  std::size_t items = 0;
  for (auto* c : game.engine->tree().findAll<ScrollSnapManager>(false)) items += c->scrollContent->childCount() - 1;
  state.counters["items"] = static_cast<double>(items);
  bench::reportGoal(state, "per-frame logic, 13 carousels open, 10x items", "us",
                    totalUs / static_cast<double>(state.iterations()), 40);
}
BENCHMARK(BM_GameSceneFrameAtTenTimesTheWardrobe)->Unit(benchmark::kMicrosecond);

}  // namespace
