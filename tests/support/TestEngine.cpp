/*
 * Assembles a whole engine for a test from in-memory, recording and temporary-folder services,
 * then drives it through a harness. The constructor keeps raw pointers to services before handing
 * their ownership over, so a test can inspect what the engine uses. Scenes come in by name or as
 * text, scripts and taps go through the harness, and the lookups by path rest on node(). The log
 * is shared by the whole process, so construction clears and silences it and destruction turns its
 * echo back on.
 */
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/anim/Animator.h"
#include "platform/host/RecordingHost.h"
#include "platform/host/UrlOpener.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PicturesFolder.h"
#include "platform/io/Resources.h"
#include "platform/log/Log.h"
#include "platform/math/Color.h"
#include "platform/render/SdlRenderer.h"
#include "platform/store/MemoryStore.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace testing_support {

namespace fs = std::filesystem;

fs::path freshFolder(const std::string& kind) {
  std::random_device seed;
  fs::path folder = fs::temp_directory_path() / ("mirelle-test-" + kind + "-" + std::to_string(seed()));
  fs::create_directories(folder);
  return folder;
}

TestEngine::TestEngine(int width, int height, std::vector<fs::path> resourceRoots)
    : TestEngine(nullptr, width, height, std::move(resourceRoots)) {}

TestEngine::TestEngine(std::unique_ptr<platform::Host> host, int width, int height, std::vector<fs::path> resourceRoots)
    : data_(freshFolder("data")), out_(freshFolder("out")) {
  platform::log().clearLines();
  platform::log().setEcho(false);
  platform::EngineServices services;
  const platform::DateTime start{2026, 12, 23, 10, 0, 0};
  auto store =
      std::make_unique<platform::MemoryStore>(platform::StoreEntries{{"Reward", platform::formatDefault(start)}});
  // Taken before the move, since the local pointer is empty afterwards; it stays valid only as
  // long as the store's new owner keeps it. The clock, host and URL opener are handled the same
  // way.
  store_ = store.get();
  services.store = std::move(store);
  services.files = std::make_unique<platform::DataFolder>(data_);
  resourceRoots.insert(resourceRoots.end(), {MIRELLE_CONTENT_DIR, MIRELLE_ASSETS_DIR});
  services.resources = std::make_unique<platform::Resources>(std::move(resourceRoots));
  auto clock = std::make_unique<platform::ManualClock>(start);
  clock_ = clock.get();
  services.clock = std::move(clock);
  // Only the recording host built here is kept in host_; a host passed in leaves it null.
  if (!host) {
    auto recording = std::make_unique<platform::RecordingHost>();
    host_ = recording.get();
    host = std::move(recording);
  }
  services.host = std::move(host);
  auto urls = std::make_unique<platform::RecordingUrlOpener>();
  urls_ = urls.get();
  services.urls = std::move(urls);
  services.sceneFolders = {fs::path(MIRELLE_TESTS_DIR) / "fixtures/scenes", fs::path(MIRELLE_ASSETS_DIR) / "scenes",
                           fs::path(MIRELLE_ASSETS_DIR) / "samples"};
  engine_ = std::make_unique<platform::Engine>(std::move(services));
  engine_->tree().setScreenSize(width, height);
  engine_->provide(std::make_unique<platform::PicturesFolder>(data_ / "Pictures"));
  renderer_ = platform::makeHeadlessRenderer(width, height);
  // The engine gets a bare pointer, so the renderer has to outlive it.
  engine_->setDrawer(renderer_.get());
  harness_ = std::make_unique<platform::Harness>(*engine_, clock_, out_);
}

TestEngine::~TestEngine() {
  // Torn down from user to used: the harness refers to the engine, and the engine to the renderer.
  // The default reverse order of members would destroy the renderer before the engine.
  harness_.reset();
  engine_.reset();
  renderer_.reset();
  // The error_code overloads report a failed removal instead of throwing, which a destructor must
  // not do.
  std::error_code ignored;
  fs::remove_all(data_, ignored);
  fs::remove_all(out_, ignored);
  platform::log().setCapture(false);
  platform::log().setEcho(true);
}

void TestEngine::load(const std::string& sceneName) { engine_->loadSceneNow(sceneName); }

void TestEngine::loadWithBridge(const std::string& sceneName) {
  load("Loading/bridge");
  frames(1);
  load(sceneName);
}

void TestEngine::loadText(const std::string& sceneJson) {
  engine_->tree().replaceScene("inline", engine_->loader().buildFromText(sceneJson, "inline.json"));
}

void TestEngine::run(const std::string& scriptText) { harness_->run(platform::parseScript(scriptText, "test-script")); }

platform::Node& TestEngine::node(const std::string& path) {
  // For "MainDressUp/DressUpStage" the root must be named MainDressUp, and the rest is looked up
  // below it. A root with the right name but no such descendant doesn't end the search, so roots
  // may share a name.
  for (const auto& root : tree().roots()) {
    auto slash = path.find('/');
    if (root->name() != path.substr(0, slash)) continue;
    platform::Node* found = slash == std::string::npos ? root.get() : root->find(path.substr(slash + 1));
    if (found) return *found;
  }
  // Records the failure, then throws, since there's no node to return a reference to.
  ADD_FAILURE() << "no node at " << path;
  throw std::runtime_error("no node at " + path);
}

void TestEngine::tapNode(const std::string& path) {
  // Node y grows upwards and the script's tap y downwards: on a 960 px high screen, a centre at y
  // 700 is tapped at 260. Fractions are cut off.
  const platform::Vec2 centre = node(path).worldRect().centre();
  run("tap " + std::to_string(static_cast<int>(centre.x)) + " " +
      std::to_string(static_cast<int>(static_cast<float>(tree().screenHeight()) - centre.y)));
}

namespace {

template <class T>
T& element(TestEngine& game, const std::string& path) {
  T* found = game.node(path).getComponent<T>();
  if (!found) {
    ADD_FAILURE() << path << " has no such element";
    throw std::runtime_error(path + " has no such element");
  }
  return *found;
}

}  // namespace

platform::Image& TestEngine::image(const std::string& path) { return element<platform::Image>(*this, path); }

std::string TestEngine::sprite(const std::string& path) { return image(path).spriteName(); }

std::string TestEngine::color(const std::string& path) { return platform::toColorString(image(path).color()); }

std::string TestEngine::text(const std::string& path) { return element<platform::Text>(*this, path).text(); }

bool TestEngine::active(const std::string& path) { return node(path).activeSelf(); }

bool TestEngine::isOpen(const std::string& path) { return element<platform::Animator>(*this, path).getBool("IsOpen"); }

std::string TestEngine::font(const std::string& path) { return element<platform::Text>(*this, path).font().name(); }

// Searches only the lines captured since the log was last cleared, which the constructor does.
bool TestEngine::logged(const std::string& part) const {
  const auto lines = platform::log().lines();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

}  // namespace testing_support
