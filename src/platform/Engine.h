#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/image/Picture.h"
#include "platform/input/InputGate.h"
#include "platform/input/InputState.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneTree.h"

namespace platform {

class KeyValueStore;
class DataFolder;
class Resources;
class Clock;
class Host;
class HostCallbacks;
class UrlOpener;

// What an engine runs with. Tests hand in doubles; the game hands in the real facilities.
struct EngineServices {
  std::unique_ptr<KeyValueStore> store;
  std::unique_ptr<DataFolder> files;
  std::unique_ptr<Resources> resources;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Host> host;
  std::unique_ptr<UrlOpener> urls;
  std::vector<std::filesystem::path> sceneFolders;
};

// Draws the scene; provided by the renderer. Pixels are counted from the lower-left corner.
class FrameDrawer {
 public:
  virtual ~FrameDrawer() = default;
  virtual void draw(SceneTree& tree) = 0;  // the whole frame, in tree order
  virtual void present() = 0;              // shows the drawn frame (desktop)
  // Pixels of the last drawn frame, rectangle counted from the lower-left corner; rows of
  // the picture run top to bottom. The whole screen when width or height is 0.
  virtual Picture readPixels(int x, int y, int width, int height) = 0;
  // Draws `root` and its subtree alone, away from the screen, over a transparent background:
  // its layout rectangle fills a picture of width x height pixels (straight alpha). The
  // screen and the last drawn frame are left as they are. Throws PlatformError.
  virtual Picture drawSubtree(const Node& root, int width, int height);
  // A screen was left: what the scene does not show now (hidden nodes, whatever their
  // opacity) lets go of its textures, so the next screen does not pay for the last one.
  virtual void releaseUnshown(const SceneTree& /*tree*/) {}
};

// The running game: the scene tree, the facilities, and the frame loop. One engine is
// current at a time; game code reaches it with engine().
class Engine {
 public:
  explicit Engine(EngineServices services);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  SceneTree& tree() { return tree_; }
  const SceneLoader& loader() const { return loader_; }
  KeyValueStore& store() { return *services_.store; }
  DataFolder& files() { return *services_.files; }
  Resources& resources() { return *services_.resources; }
  Clock& clock() { return *services_.clock; }
  Host& host() { return *services_.host; }
  HostCallbacks& hostCallbacks() { return *hostCallbacks_; }
  UrlOpener& urls() { return *services_.urls; }
  InputState& input() { return input_; }
  InputGate& inputGate() { return inputGate_; }  // the player's input blocked or not, across scene loads
  FrameTime& time() { return time_; }

  // Scene loading by name. loadScene switches at the end of the current frame (at once
  // before the first frame); loadSceneAsync builds on a worker thread and switches in the
  // first frame after the build is done. A scene that fails to build is logged with the
  // file, node and field, and the current scene stays.
  void loadScene(const std::string& name);
  std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
  void loadSceneNow(const std::string& name);  // throws SceneError; for start-up, where a bad scene ends the program
  // Starts building a scene that is about to be asked for, on a worker thread, while the
  // current one runs (or the window opens); a later loadSceneAsync or loadSceneNow of that
  // name takes the build over where it is.
  void prepareScene(const std::string& name);

  void step(double deltaSeconds);  // runs one frame
  void setPaused(bool paused);     // onPause on every component (the app went to the background), then the store synced
  bool paused() const { return paused_; }
  void shutdown();  // orderly exit: pause, then save the store and sync it
  // Saves the store at the end of this frame (before the first frame, the end of the first):
  // many writes made together, each to be kept, share one durable write instead of one each.
  void saveAtEndOfFrame() { saveRequested_ = true; }
  // The app is to finish (the host said so): the desktop window closes after this frame,
  // through shutdown(). Headless runs ignore it.
  void requestExit() { exitRequested_ = true; }
  bool exitRequested() const { return exitRequested_; }

  // Drawing. The desktop draws every frame; headless runs draw only when something asks.
  void setDrawer(FrameDrawer* drawer) { drawer_ = drawer; }
  FrameDrawer* drawer() const { return drawer_; }
  void setAlwaysDraw(bool always) { alwaysDraw_ = always; }

  template <class S>
  void provide(std::unique_ptr<S> service);
  template <class S>
  S* find() const;  // null when not provided

  static Engine* current();

 private:
  void switchScene(std::vector<std::unique_ptr<Node>> roots, const std::string& name);
  void deliverHostCallbacks();
  void finishPendingLoads();
  void retryFailedSave();  // a save that failed (store locked, disk full) is tried again every few seconds

  // Declared before the tree so that components are destroyed while every service lives.
  EngineServices services_;
  std::unique_ptr<HostCallbacks> hostCallbacks_;
  std::map<std::type_index, std::shared_ptr<void>> extras_;
  SceneLoader loader_;
  SceneTree tree_;
  InputState input_;
  InputGate inputGate_;
  FrameTime time_;
  std::optional<std::string> pendingScene_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  std::vector<std::shared_ptr<SceneLoad>> prepared_;
  std::shared_ptr<SceneLoad> takePrepared(const std::string& name);  // null when none is
  FrameDrawer* drawer_ = nullptr;
  bool alwaysDraw_ = false;
  bool paused_ = false;
  double nextSaveRetry_ = 0;  // frame time of the next try of a failed save
  bool saveRequested_ = false;
  bool exitRequested_ = false;
};

Engine& engine();  // the current engine; there must be one

template <class S>
void Engine::provide(std::unique_ptr<S> service) {
  extras_[typeid(S)] = std::shared_ptr<void>(std::move(service));
}

template <class S>
S* Engine::find() const {
  auto it = extras_.find(typeid(S));
  return it == extras_.end() ? nullptr : static_cast<S*>(it->second.get());
}

}  // namespace platform
