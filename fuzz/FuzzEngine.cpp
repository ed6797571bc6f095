#include "FuzzEngine.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/host/RecordingHost.h"
#include "platform/host/UrlOpener.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/log/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/time/Clock.h"

namespace fuzzing {

namespace fs = std::filesystem;

namespace {

// The engine's sprite and font libraries look for the content beside the program: a target
// copied elsewhere (to run while the build goes on) would find none and fuzz scenes that
// stop at their first picture. Set before any target's first input.
const bool kContentFound = [] {
  ::setenv("MIRELLE_CONTENT", MIRELLE_CONTENT_DIR, 0);
  ::setenv("MIRELLE_ASSETS", MIRELLE_ASSETS_DIR, 0);
  return true;
}();

}  // namespace

fs::path fuzzFolder() {
  // Never destroyed: the folder is removed at exit, after the static destructors have run.
  static const fs::path& folder = *[] {
    // On a memory file system where there is one: the store's and the data folder's syncs
    // then reach no disk, and a target that writes a file per input runs millions of inputs.
    const fs::path memory = "/dev/shm";
    const fs::path base = fs::is_directory(memory) ? memory : fs::temp_directory_path();
    auto* f = new fs::path(base / ("mirelle-fuzz-" + std::to_string(::getpid())));
    fs::create_directories(*f);
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(fuzzFolder(), ignored);  // a run that ends leaves no scratch behind in memory
    });
    return f;
  }();
  return folder;
}

platform::Engine& fuzzEngine() {
  static platform::Engine* engine = [] {
    platform::log().setEcho(false);
    platform::EngineServices services;
    services.store = std::make_unique<platform::MemoryStore>();
    services.files = std::make_unique<platform::DataFolder>(fuzzFolder());
    services.resources =
        std::make_unique<platform::Resources>(std::vector<fs::path>{MIRELLE_CONTENT_DIR, MIRELLE_ASSETS_DIR});
    services.clock = std::make_unique<platform::ManualClock>();
    services.host = std::make_unique<platform::RecordingHost>();
    services.urls = std::make_unique<platform::RecordingUrlOpener>();
    services.sceneFolders = {fs::path(MIRELLE_ASSETS_DIR) / "scenes"};
    // Never deleted, so its destructor cannot run at exit after other statics are already gone.
    return new platform::Engine(std::move(services));
  }();
  return *engine;
}

}  // namespace fuzzing
