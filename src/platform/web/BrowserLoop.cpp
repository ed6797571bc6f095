#include "platform/web/BrowserLoop.h"

#include <emscripten/emscripten.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <tuple>

#include "platform/Engine.h"
#include "platform/harness/SoundLedger.h"
#include "platform/harness/StateDump.h"
#include "platform/io/DataFolder.h"
#include "platform/io/LateFiles.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/web/LateSprites.h"

namespace fs = std::filesystem;

// The page's side (pre.js): writes the IndexedDB-backed folders back, one write at a time.
EM_JS(void, mirelleFlushData, (), { Module.mirelleFlushData(); });
EM_JS(void, mirelleDownload, (const char* path, const char* name),
      { Module.mirelleDownloadFile(UTF8ToString(path), UTF8ToString(name)); });
EM_JS(void, mirelleGameEnded, (), { Module.mirelleGameEnded(); });
EM_JS(void, mirelleFrameShown, (const char* scene, int waiting),
      { Module.mirelleFrameShown(UTF8ToString(scene), waiting); });

namespace platform {

namespace {

// What a folder holds, told apart well enough to see that something was written.
using FolderState = std::map<std::string, std::tuple<std::uintmax_t, fs::file_time_type>>;

FolderState stateOf(const fs::path& folder) {
  FolderState state;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    state[it->path().string()] = {it->file_size(error), it->last_write_time(error)};
  }
  return state;
}

constexpr int kFramesBeforeRest = 240;

// The page shows its own loading screen over the canvas until the first GameScene frame:
// the game's loading scene under it is not drawn (nor its pictures decoded) in the browser.
class CoveredStartDrawer : public FrameDrawer {
 public:
  explicit CoveredStartDrawer(FrameDrawer& drawer) : drawer_(drawer) {}
  void uncover() { covered_ = false; }

  void draw(SceneTree& tree) override {
    skipped_ = covered_ && tree.sceneName() == "Loading";
    if (!skipped_) drawer_.draw(tree);
  }
  void present() override {
    if (!skipped_) drawer_.present();
  }
  Picture readPixels(int x, int y, int width, int height) override { return drawer_.readPixels(x, y, width, height); }
  Picture drawSubtree(const Node& root, int width, int height) override {
    return drawer_.drawSubtree(root, width, height);
  }
  void releaseUnshown(const SceneTree& tree) override { drawer_.releaseUnshown(tree); }

 private:
  FrameDrawer& drawer_;
  bool covered_ = true;
  bool skipped_ = false;
};

struct Browser {
  std::unique_ptr<Engine> engine;
  WindowLoop window;
  CoveredStartDrawer drawer;
  fs::path dataFolder;
  FolderState written;  // the data folder as last sent to IndexedDB
  SoundLedger sounds;   // for the state the page may ask for
  bool hidden = false;
  bool ended = false;
  bool restDue = false;       // the first screen is complete: the rest of the sprites may come
  bool fetchingRest = false;  // the sprites no screen asked for yet, asked for in the background
  int gameSceneFrames = 0;

  Browser(std::unique_ptr<Engine> e, const DesktopLaunch& launch)
      : engine(std::move(e)), window(*engine, launch), drawer(*engine->drawer()), dataFolder(engine->files().path()) {
    engine->setDrawer(&drawer);
    written = stateOf(dataFolder);
  }

  // Sends the data folder to IndexedDB when a file in it changed since the last time.
  void flushIfWritten() {
    FolderState now = stateOf(dataFolder);
    if (now == written) return;
    written = std::move(now);
    mirelleFlushData();
  }

  // Exported pictures leave the page as downloads.
  void handOverPictures() {
    std::error_code error;
    if (!fs::is_directory(kBrowserPicturesFolder, error)) return;
    for (const auto& entry : fs::directory_iterator(kBrowserPicturesFolder, error)) {
      mirelleDownload(entry.path().c_str(), entry.path().filename().c_str());
      fs::remove(entry.path(), error);
    }
  }

  void frame() {
    if (ended) return;
    if (!window.frame()) {
      end();
      return;
    }
    flushIfWritten();
    handOverPictures();
    // The first GameScene frame that waits for no sprite is the whole first screen: the
    // page shows it, and the rest of the sprites follow behind it (after a few seconds in
    // any case: a sprite the network keeps failing holds nothing up for ever), asked for
    // in the frame after, so that the browser puts the first screen up without waiting.
    if (restDue && !fetchingRest) {
      fetchingRest = true;
      fetchRemainingSprites();
    }
    const std::size_t waiting = LateFiles::global().waiting();
    const std::string& scene = engine->tree().sceneName();
    if (scene == "GameScene") {
      ++gameSceneFrames;
      drawer.uncover();
    }
    if (scene == "GameScene" && (waiting == 0 || gameSceneFrames > kFramesBeforeRest)) restDue = true;
    mirelleFrameShown(scene.c_str(), static_cast<int>(waiting));
  }

  void setHidden(bool hide) {
    if (ended || hide == hidden) return;
    hidden = hide;
    engine->setPaused(hide);
    if (hide) engine->store().save();
    flushIfWritten();
  }

  void end() {
    ended = true;
    emscripten_cancel_main_loop();
    window.finish();
    flushIfWritten();
    debugLog("The game has finished; the page stays");
    mirelleGameEnded();
  }
};

Browser* gBrowser = nullptr;  // lives as long as the page

}  // namespace

void runInBrowser(std::unique_ptr<Engine> engine, const DesktopLaunch& launch) {
  gBrowser = new Browser(std::move(engine), launch);
  emscripten_set_main_loop([] { gBrowser->frame(); }, 0, 0);
}

}  // namespace platform

extern "C" {

// The page was hidden (1: another tab, the phone's home screen, the page left) or shown (0).
EMSCRIPTEN_KEEPALIVE void mirelle_web_visibility(int hidden) {
  if (platform::gBrowser) platform::gBrowser->setHidden(hidden != 0);
}

// The harness's state dump (tree, store, files, log), as JSON text, for the page's tests.
EMSCRIPTEN_KEEPALIVE const char* mirelle_web_state() {
  static std::string text;
  if (!platform::gBrowser) return "{}";
  text = platform::dumpState(*platform::gBrowser->engine, platform::gBrowser->sounds).dump();
  return text.c_str();
}
}
