// Per-frame cost of the scene framework alone: a tree of 2,000 nodes carrying 500
// components that do a little work each frame, stepped on the virtual clock.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/Engine.h"
#include "platform/host/RecordingHost.h"
#include "platform/host/UrlOpener.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/scene/Registration.h"
#include "platform/store/MemoryStore.h"
#include "platform/time/Clock.h"

namespace {

// Reads its node's layout and the store each frame, as the game's per-frame work does.
class Ticker : public platform::Component {
 public:
  void update() override {
    position += node().worldPosition().x;
    owned = platform::engine().store().hasKey("item FFFFFFFF");
  }
  float position = 0;
  bool owned = false;
};

const platform::Registration<Ticker> kTicker("BenchTicker");

std::unique_ptr<platform::Engine> makeEngine() {
  auto folder = std::filesystem::temp_directory_path() / "mirelle-bench";
  std::filesystem::create_directories(folder);
  platform::EngineServices s;
  s.store = std::make_unique<platform::MemoryStore>();
  s.files = std::make_unique<platform::DataFolder>(folder);
  s.resources = std::make_unique<platform::Resources>(std::vector<std::filesystem::path>{});
  s.clock = std::make_unique<platform::ManualClock>();
  s.host = std::make_unique<platform::RecordingHost>();
  s.urls = std::make_unique<platform::RecordingUrlOpener>();
  return std::make_unique<platform::Engine>(std::move(s));
}

// 2,000 nodes: 40 panels of up to 49 items, a component on every third item up to 500.
std::unique_ptr<platform::Node> makeTree() {
  auto root = std::make_unique<platform::Node>("Canvas");
  int nodes = 1, components = 0;
  for (int p = 0; p < 40; ++p) {
    auto& panel = root->createChild("Panel" + std::to_string(p));
    ++nodes;
    for (int i = 0; i < 49 && nodes < 2000; ++i) {
      auto& item = panel.createChild("Item" + std::to_string(i));
      item.rect().anchoredPosition = {static_cast<float>(i * 10), 0};
      if (i % 3 == 0 && components < 500) {
        item.addComponent<Ticker>();
        ++components;
      }
      ++nodes;
    }
  }
  return root;
}

void BM_SceneFrame(benchmark::State& state) {
  auto engine = makeEngine();
  std::vector<std::unique_ptr<platform::Node>> roots;
  roots.push_back(makeTree());
  engine->tree().replaceScene("bench", std::move(roots));
  for (auto _ : state) engine->step(1.0 / 60.0);
  state.counters["components"] = static_cast<double>(engine->tree().findAll<Ticker>(true).size());
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
