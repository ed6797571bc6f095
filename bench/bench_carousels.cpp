// Per-frame cost of the thirteen carousels of "GameScene" (and the two back-layer strips),
// all open at once and at rest on an item: their own per-frame work alone, and a whole frame
// of the scene around them, nothing drawn; with today's wardrobe and with ten times as many
// items (the carousel generator's --factor 10, written for the bench build only). The rows
// name the number of items, counted from the scene.
#include <chrono>

#include "carousels/BackLayerCarousel.h"
#include "carousels/ScrollSnapManager.h"
#include "support/Game.h"
#include "support/Goal.h"

namespace {

// Every panel open at once, each strip put a little off its item and then left to come to rest.
bench::Game makeGame(const std::filesystem::path& scenes) {
  bench::Game game = bench::loadGame(1080, 1920, scenes);
  auto& engine = *game.engine;
  for (auto* carousel : engine.tree().findAll<ScrollSnapManager>(true)) {
    for (auto* at = &carousel->node(); at; at = at->parent()) at->setActive(true);
    carousel->scrollContent->rect().anchoredPosition.x = -3;
  }
  for (int i = 0; i < 600; ++i) engine.step(1.0 / 60.0);
  return game;
}

std::size_t itemCount(bench::Game& game) {
  std::size_t items = 0;
  for (auto* c : game.engine->tree().findAll<ScrollSnapManager>(false)) items += c->images.size();
  return items;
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
  state.counters["items"] = static_cast<double>(itemCount(game));
}
BENCHMARK(BM_CarouselUpdates)->Unit(benchmark::kMicrosecond);

// A whole frame of "GameScene" with the thirteen carousels open and at rest.
void frameAtRest(benchmark::State& state, const std::filesystem::path& scenes, const char* wardrobe) {
  auto game = makeGame(scenes);
  double totalUs = 0;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    game.engine->step(1.0 / 60.0);
    totalUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
  }
  const std::size_t items = itemCount(game);
  state.counters["items"] = static_cast<double>(items);
  bench::reportGoal(
      state,
      "per-frame logic, 13 carousels open at rest, " + std::to_string(items) + " items (" + wardrobe + " the wardrobe)",
      "us", totalUs / static_cast<double>(state.iterations()), 40);
}

void BM_GameSceneFrameWithEveryCarouselOpen(benchmark::State& state) { frameAtRest(state, kScenes, "1x"); }
BENCHMARK(BM_GameSceneFrameWithEveryCarouselOpen)->Unit(benchmark::kMicrosecond);

void BM_GameSceneFrameAtTenTimesTheWardrobe(benchmark::State& state) {
  frameAtRest(state, MIRELLE_BENCH_SCENES_10X, "10x");
}
BENCHMARK(BM_GameSceneFrameAtTenTimesTheWardrobe)->Unit(benchmark::kMicrosecond);

}  // namespace
