// Per-frame cost of the thirteen carousels of "GameScene" (and the two back-layer strips),
// all open at once, resting on an item: their own per-frame work alone, and a whole frame
// of the scene around them. Nothing is drawn.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "carousels/BackLayerCarousel.h"
#include "carousels/ScrollSnapManager.h"
#include "platform/Engine.h"
#include "platform/host/RecordingHost.h"
#include "platform/host/UrlOpener.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/store/MemoryStore.h"
#include "platform/time/Clock.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<platform::Engine> makeGame() {
  auto folder = fs::temp_directory_path() / "mirelle-bench-carousels";
  fs::create_directories(folder);
  platform::EngineServices s;
  s.store = std::make_unique<platform::MemoryStore>();
  s.files = std::make_unique<platform::DataFolder>(folder);
  s.resources = std::make_unique<platform::Resources>(std::vector<fs::path>{MIRELLE_CONTENT_DIR, MIRELLE_ASSETS_DIR});
  s.clock = std::make_unique<platform::ManualClock>();
  s.host = std::make_unique<platform::RecordingHost>();
  s.urls = std::make_unique<platform::RecordingUrlOpener>();
  s.sceneFolders = {fs::path(MIRELLE_ASSETS_DIR) / "scenes"};
  auto engine = std::make_unique<platform::Engine>(std::move(s));
  engine->tree().setScreenSize(1080, 1920);
  engine->loadSceneNow("GameScene");
  // Every panel open at once, a little off its rest position so that each one eases.
  for (auto* carousel : engine->tree().findAll<ScrollSnapManager>(true)) {
    for (auto* at = &carousel->node(); at; at = at->parent()) at->setActive(true);
    carousel->scrollContent->rect().anchoredPosition.x = -3;
  }
  for (int i = 0; i < 3; ++i) engine->step(1.0 / 60.0);
  return engine;
}

// What the carousels themselves cost: their per-frame calls, nothing else of the frame.
void BM_CarouselUpdates(benchmark::State& state) {
  auto engine = makeGame();
  auto carousels = engine->tree().findAll<ScrollSnapManager>(false);
  auto backs = engine->tree().findAll<BackLayerCarousel>(false);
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
  auto engine = makeGame();
  for (auto _ : state) engine->step(1.0 / 60.0);
  state.counters["carousels"] = static_cast<double>(engine->tree().findAll<ScrollSnapManager>(false).size());
}
BENCHMARK(BM_GameSceneFrameWithEveryCarouselOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
