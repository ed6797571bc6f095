/*
 * Holds the one running engine and drives it a frame at a time: step moves the clock on, puts
 * finished background scenes in place, runs the components, draws, saves, and switches to a scene
 * asked for by name. Scene loads wait in two lists: prepared_ keeps scenes built ahead until they
 * are asked for, loads_ those to be shown once done. A build that throws is logged and the frame
 * goes on.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/Error.h"
#include "platform/host/Host.h"
#include "platform/host/HostCallbacks.h"
#include "platform/host/UrlOpener.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SendMessage.h"
#include "platform/store/KeyValueStore.h"
#include "platform/task/BackgroundWork.h"
#include "platform/time/Clock.h"

namespace platform {

Picture FrameDrawer::drawSubtree(const Node& /*root*/, int /*width*/, int /*height*/) {
  throw PlatformError("this drawer cannot draw offscreen");
}

namespace {
Engine* gCurrent = nullptr;
}  // namespace

Engine* Engine::current() { return gCurrent; }

Engine& engine() {
  if (!gCurrent) throw std::logic_error("No engine is running. Create a platform::Engine before using scene code.");
  return *gCurrent;
}

FrameTime& frameTime() {
  // Without an engine callers share this one fallback object, where engine() would throw.
  static FrameTime stopped;
  return gCurrent ? gCurrent->time() : stopped;
}

Engine::Engine(EngineServices services)
    : services_(std::move(services)),
      hostCallbacks_(std::make_unique<HostCallbacks>()),
      loader_(services_.sceneFolders) {
  if (!services_.store || !services_.files || !services_.resources || !services_.clock || !services_.host ||
      !services_.urls)
    throw std::logic_error("EngineServices is missing a facility: every field must be set");
  // Both checks come before gCurrent is set: a constructor that throws gets no destructor call,
  // and only the destructor clears it.
  if (gCurrent) throw std::logic_error("An engine is already running; destroy it before creating another");
  gCurrent = this;
  services_.host->connect(*this);
}

Engine::~Engine() {
  prepared_.clear();
  loads_.clear();
  // The tree is emptied while gCurrent is still set, so code that runs as the scene goes can still
  // reach engine().
  tree_.replaceScene("", {});
  gCurrent = nullptr;
}

void Engine::loadSceneNow(const std::string& name) {
  auto prepared = takePrepared(name);
  // The new roots are complete before switchScene is called, so a build that throws leaves the
  // tree as it was.
  switchScene(prepared ? prepared->take() : loader_.build(name), name);
}

void Engine::loadScene(const std::string& name) {
  // Before the first frame has ended and with an empty tree there is nothing to replace, so the
  // scene is built at once instead of at the end of step.
  if (time_.frameCount == 0 && tree_.roots().empty()) {
    try {
      loadSceneNow(name);
    } catch (const std::exception& e) {
      warningLog(std::string("Can't build scene: ") + e.what());
    }
    return;
  }
  // A later request in the same frame overwrites an earlier one: after A and then B, only B is
  // loaded.
  pendingScene_ = name;
}

void Engine::prepareScene(const std::string& name) {
  for (const auto& load : prepared_)
    if (load->sceneName() == name) return;  // already on its way
  prepared_.push_back(std::make_shared<SceneLoad>(loader_, name));
}

std::shared_ptr<SceneLoad> Engine::takePrepared(const std::string& name) {
  auto it =
      std::find_if(prepared_.begin(), prepared_.end(), [&](const auto& load) { return load->sceneName() == name; });
  if (it == prepared_.end()) return nullptr;
  auto load = std::move(*it);
  prepared_.erase(it);
  return load;
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(const std::string& name) {
  auto load = takePrepared(name);
  if (!load) load = std::make_shared<SceneLoad>(loader_, name);
  // The engine and the caller share the load; finishPendingLoads drops the engine's share once it
  // is done, built or failed.
  loads_.push_back(load);
  return load;
}

void Engine::switchScene(std::vector<std::unique_ptr<Node>> roots, const std::string& name) {
  tree_.replaceScene(name, std::move(roots));
}

void Engine::finishPendingLoads() {
  // Only the front is checked, so scenes arrive in the order asked for: if A is unfinished and B
  // is done, B waits for A.
  while (!loads_.empty() && loads_.front()->done()) {
    auto load = loads_.front();
    // Removed before take can throw, or this loop would meet the failed load again.
    loads_.erase(loads_.begin());
    try {
      switchScene(load->take(), load->sceneName());
    } catch (const std::exception& e) {
      warningLog(std::string("Can't build scene: ") + e.what());
    }
  }
}

// The host reaches only components whose class declares the callback as host-facing.
void Engine::deliverHostCallbacks() {
  for (const auto& callback : hostCallbacks_->drain()) {
    const std::string what = "Host callback " + callback.operation + " for '" + callback.nodeName + "' dropped: ";
    Node* node = tree_.findActive(callback.nodeName);
    if (!node) {
      debugLog(what + "no active node by that name");
      continue;
    }
    Component* target = nullptr;
    for (const auto& c : node->components())
      if (!target && c->componentClass() && c->componentClass()->hostFacing(callback.operation)) target = c.get();
    if (!target) {
      debugLog(what + "no component there takes it from the host");
      continue;
    }
    callByName(*target, callback.operation, callback.argument);
  }
}

void Engine::step(double deltaSeconds) {
  time_.deltaTime = deltaSeconds;
  time_.time += deltaSeconds;
  BackgroundWork::advanceFrame();
  // Comes before the starts and updates, so a scene that arrives now is already in the tree when
  // they run.
  finishPendingLoads();
  deliverHostCallbacks();
  tree_.runStarts();
  inputGate_.watch(input_);
  tree_.runUpdates();
  tree_.tasks().resumeFrameWaits();
  tree_.tasks().runDueCalls();
  // Without alwaysDraw_ a frame is drawn only when a task waits for its end, and it is not
  // presented.
  bool draw = drawer_ && (alwaysDraw_ || tree_.tasks().hasEndOfFrameWaits());
  if (draw) drawer_->draw(tree_);
  tree_.tasks().resumeEndOfFrameWaits();
  if (draw && alwaysDraw_) drawer_->present();
  tree_.flushDestroyed();
  if (std::exchange(saveRequested_, false)) services_.store->save();
  retryFailedSave();
  if (pendingScene_) {
    // Cleared before loading, so a failed name is not tried again and a request made during the
    // switch is kept for the next step.
    std::string name = *std::exchange(pendingScene_, std::nullopt);
    try {
      loadSceneNow(name);
    } catch (const std::exception& e) {
      warningLog(std::string("Can't build scene: ") + e.what());
    }
  }
  input_.endFrame();
  ++time_.frameCount;
}

// Game code saves and goes on at once; what a save could not write stays in memory and is
// tried again from here, so a store locked by another program never holds up a frame.
void Engine::retryFailedSave() {
  constexpr double kRetrySeconds = 2;
  KeyValueStore& store = *services_.store;
  if (!store.saveFailing() || !store.writable()) {
    // Moved ahead on every frame without a failing save: if the last such frame was at 10 s, the
    // tries come from 12 s and then 14 s on.
    nextSaveRetry_ = time_.time + kRetrySeconds;  // the first try comes this long after a save failed
    return;
  }
  if (time_.time < nextSaveRetry_) return;
  nextSaveRetry_ = time_.time + kRetrySeconds;
  store.save();
}

void Engine::setPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  tree_.pause(paused);
  // In the background a phone may end the app without a word, or its battery may run out:
  // what the components saved on the way there is synced now.
  if (paused) services_.store->makeDurable();
}

void Engine::shutdown() {
  // Pausing comes first so that what components store on the way is saved below. If already
  // paused, setPaused returns at once, so makeDurable is called here as well.
  setPaused(true);
  services_.store->save();
  services_.store->makeDurable();
}

}  // namespace platform
