#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/harness/Harness.h"

namespace platform {
class Image;
class MemoryStore;
class ManualClock;
class Host;
class RecordingHost;
class RecordingUrlOpener;
class SdlRenderer;
}  // namespace platform

namespace testing_support {

// A new empty folder under the system's temporary folder, named so that test programs running
// side by side (two builds, two checkouts) never share one.
std::filesystem::path freshFolder(const std::string& kind);

// A fresh engine over test doubles and a temporary data folder, with the harness at hand
// and an offscreen renderer (for screenshots and read-back). No audio device is provided:
// tests that listen provide one.
// The store starts as a player's who collected today's daily reward ("Reward" is the clock's
// start), so that the reward popup does not cover the screen; tests of the reward remove it.
// Scenes are looked up in tests/fixtures/scenes, assets/scenes and assets/samples; packed
// resources in `resourceRoots` (folders holding a resources/ folder, tried first), the
// content build and assets/.
class TestEngine {
 public:
  explicit TestEngine(int width = 540, int height = 960, std::vector<std::filesystem::path> resourceRoots = {});
  // The same over another host (host() is then unusable).
  explicit TestEngine(std::unique_ptr<platform::Host> host, int width = 540, int height = 960,
                      std::vector<std::filesystem::path> resourceRoots = {});
  ~TestEngine();

  platform::Engine& engine() { return *engine_; }
  platform::SceneTree& tree() { return engine_->tree(); }
  platform::Harness& harness() { return *harness_; }
  platform::MemoryStore& store() { return *store_; }
  platform::ManualClock& clock() { return *clock_; }
  platform::RecordingHost& host() { return *host_; }
  platform::RecordingUrlOpener& urls() { return *urls_; }
  const std::filesystem::path& dataFolder() const { return data_; }
  const std::filesystem::path& outFolder() const { return out_; }

  void load(const std::string& sceneName);  // builds and starts a scene file
  // The content-service bridge of the "Loading" scene first, then `sceneName`, into which
  // the bridge is kept alive, as in a run from the start.
  void loadWithBridge(const std::string& sceneName);
  void loadText(const std::string& sceneJson);  // the same from text (label "inline.json")
  void frames(int count) { harness_->frames(count); }
  void run(const std::string& scriptText);        // harness script; throws ScriptError
  void tapNode(const std::string& path);          // a finger tap at the centre of the node at `path`
  platform::Node& node(const std::string& path);  // by path from a root; fails the test if absent

  // What a node shows, by path; the test fails when the node lacks the element.
  platform::Image& image(const std::string& path);
  std::string sprite(const std::string& path);  // the image's sprite name
  std::string color(const std::string& path);   // the image's tint as a colour string
  std::string text(const std::string& path);    // the text element's text
  bool active(const std::string& path);         // the node's own active flag
  bool isOpen(const std::string& path);         // its animator's "IsOpen"
  std::string font(const std::string& path);    // the name of the text element's font ("" for none)
  bool logged(const std::string& part) const;   // some captured log line contains `part`

 private:
  std::filesystem::path data_;
  std::filesystem::path out_;
  platform::MemoryStore* store_ = nullptr;
  platform::ManualClock* clock_ = nullptr;
  platform::RecordingHost* host_ = nullptr;
  platform::RecordingUrlOpener* urls_ = nullptr;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<platform::SdlRenderer> renderer_;
  std::unique_ptr<platform::Harness> harness_;
};

}  // namespace testing_support
