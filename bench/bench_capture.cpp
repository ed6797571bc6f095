// The photo of the capture screen at the reference resolution, as the camera and a save
// take it: read-back of the drawn frame, PNG encode, write as "temp.png", then the slot
// thumbnail (decode, bilinear resize to a third, encode, write). Goal: 60 ms in all; the PNG
// work alone (encode + thumbnail, in memory) is a row of the performance table: 12 ms.
//   cmake --preset bench && cmake --build --preset bench && build/bench/bench_capture
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "designs/Capture.h"
#include "designs/SaveSlots.h"
#include "editor/GameManager.h"
#include "menus/Menu.h"
#include "menus/MenuManager.h"
#include "platform/Engine.h"
#include "platform/host/RecordingHost.h"
#include "platform/host/UrlOpener.h"
#include "platform/image/Png.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Node.h"
#include "platform/store/MemoryStore.h"
#include "platform/time/Clock.h"
#include "support/Goal.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// The real "GameScene" on its capture screen with a fresh girl, drawn once offscreen.
struct CaptureScreen {
  CaptureScreen() {
    auto folder = std::filesystem::temp_directory_path() / "mirelle-bench-capture";
    std::filesystem::create_directories(folder);
    platform::EngineServices s;
    s.store = std::make_unique<platform::MemoryStore>();
    s.files = std::make_unique<platform::DataFolder>(folder);
    s.resources = std::make_unique<platform::Resources>(std::vector<std::filesystem::path>{MIRELLE_ASSETS_DIR});
    s.clock = std::make_unique<platform::ManualClock>();
    s.host = std::make_unique<platform::RecordingHost>();
    s.urls = std::make_unique<platform::RecordingUrlOpener>();
    s.sceneFolders = {std::filesystem::path(MIRELLE_ASSETS_DIR) / "scenes"};
    engine = std::make_unique<platform::Engine>(std::move(s));
    engine->tree().setScreenSize(kWidth, kHeight);
    renderer = platform::makeHeadlessRenderer(kWidth, kHeight);
    engine->setDrawer(renderer.get());
    engine->loadSceneNow("GameScene");
    engine->step(1.0 / 60);
    GameManager::instance->mainOver();  // the girl onto the capture stage
    GameManager::instance->dressUpOver();
    for (Menu* menu : engine->tree().findAll<Menu>(true))
      if (menu->node().name() == "DressCapture") MenuManager::instance->ShowMenu(menu);
    for (int frame = 0; frame < 120; ++frame) engine->step(1.0 / 60);  // the menu has faded in
    renderer->draw(engine->tree());
  }

  platform::DataFolder& files() { return engine->files(); }

  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<platform::SdlRenderer> renderer;
};

void BM_CapturePath(benchmark::State& state) {
  CaptureScreen screen;
  std::size_t photoBytes = 0;
  for (auto _ : state) {
    const platform::Picture photo = capture::readCapture(*screen.renderer, kWidth, kHeight);
    const auto png = platform::encodePng(photo);
    screen.files().writeAll(capture::kPhotoFile, png);
    screen.files().writeAll("Save1.png", saveslots::thumbnailPng(screen.files().readAll(capture::kPhotoFile)));
    photoBytes = png.size();
  }
  state.counters["photo_bytes"] = static_cast<double>(photoBytes);
}
BENCHMARK(BM_CapturePath)->Unit(benchmark::kMillisecond);

// The PNG work of a photo and its thumbnail, in memory: a row of the performance table.
void BM_EncodeAndThumbnail(benchmark::State& state) {
  CaptureScreen screen;
  const platform::Picture photo = capture::readCapture(*screen.renderer, kWidth, kHeight);
  double totalMs = 0;
  std::size_t photoBytes = 0, thumbnailBytes = 0;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    const auto png = platform::encodePng(photo);
    const auto thumbnail = saveslots::thumbnailPng(png);
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    photoBytes = png.size();
    thumbnailBytes = thumbnail.size();
  }
  state.counters["photo_bytes"] = static_cast<double>(photoBytes);
  state.counters["thumbnail_bytes"] = static_cast<double>(thumbnailBytes);
  bench::reportGoal(state, "capture 756x1497: PNG encode + thumbnail", "ms",
                    totalMs / static_cast<double>(state.iterations()), 12);
}
BENCHMARK(BM_EncodeAndThumbnail)->Unit(benchmark::kMillisecond)->MinTime(2);

// The steps alone, to see where the time goes.
void BM_ReadBack(benchmark::State& state) {
  CaptureScreen screen;
  for (auto _ : state) benchmark::DoNotOptimize(capture::readCapture(*screen.renderer, kWidth, kHeight));
}
BENCHMARK(BM_ReadBack)->Unit(benchmark::kMillisecond);

void BM_EncodeAndWritePhoto(benchmark::State& state) {
  CaptureScreen screen;
  const platform::Picture photo = capture::readCapture(*screen.renderer, kWidth, kHeight);
  for (auto _ : state) screen.files().writeAll(capture::kPhotoFile, platform::encodePng(photo));
}
BENCHMARK(BM_EncodeAndWritePhoto)->Unit(benchmark::kMillisecond);

void BM_Thumbnail(benchmark::State& state) {
  CaptureScreen screen;
  const auto png = platform::encodePng(capture::readCapture(*screen.renderer, kWidth, kHeight));
  for (auto _ : state) screen.files().writeAll("Save1.png", saveslots::thumbnailPng(png));
}
BENCHMARK(BM_Thumbnail)->Unit(benchmark::kMillisecond);

}  // namespace
