#include "app/Game.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/audio/AudioDevice.h"
#include "platform/desktop/DesktopSettings.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/harness/Harness.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/RecordingHost.h"
#include "platform/host/UrlOpener.h"
#include "platform/io/DataFolder.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/OpenedFiles.h"
#include "platform/io/PackedFolders.h"
#include "platform/io/PicturesFolder.h"
#include "platform/io/Resources.h"
#include "platform/log/Log.h"
#include "platform/render/HeadlessDrawer.h"
#include "platform/scene/SceneError.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/UnavailableStore.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/time/ProcessClock.h"
#include "texts/LocalTexts.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserLoop.h"
#include "platform/web/LateSprites.h"
#include "platform/web/WebFileChooser.h"
#include "platform/web/WebHost.h"
#include "platform/web/WebUrlOpener.h"
#endif

namespace app {

namespace fs = std::filesystem;

namespace {

std::string readScript(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw platform::ScriptError(file, 0, "cannot open the script");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Setup {
  fs::path pictures;  // where the player's exported pictures go
  platform::EngineServices services;
  platform::ManualClock* virtualClock = nullptr;
};

// `reader`: for a copy that must write nothing (another holds the data folder): the store's
// entries are read as they stand and every save fails.
Setup makeServices(const Options& options, const fs::path& data, bool reader = false) {
  Setup setup;
  auto& s = setup.services;
  // The store lives in a folder of its own so that the data folder holds only the game's files.
  std::error_code folderError;  // a folder that cannot be made shows up as a store that cannot be opened
  fs::create_directories(data / "prefs", folderError);
  const fs::path storeFile = data / "prefs" / platform::kStoreFileName;
  try {
    if (reader)
      s.store = std::make_unique<platform::UnavailableStore>("the game is already running on this data folder",
                                                             platform::SqliteStore::peek(storeFile));
    else
      s.store = std::make_unique<platform::SqliteStore>(storeFile);
  } catch (const platform::PlatformError& e) {
    // The game is still playable; the player is told that progress cannot be saved.
    platform::warningLog(std::string("The key-value store cannot be opened; playing without saving: ") + e.what());
    s.store = std::make_unique<platform::UnavailableStore>(e.what());
  }
  s.files = std::make_unique<platform::DataFolder>(data);
  // A save killed mid-write leaves its temporary file. The copy that holds the data folder's
  // lock writes nothing yet, so every one is stale; a second copy leaves them to the first.
  if (const int stale = reader ? 0 : s.files->removeStaleTemporaries())
    platform::debugLog("Removed " + std::to_string(stale) + " temporary files left by writes that were cut off");
  fs::path assets = platform::assetsFolder();
  s.resources = std::make_unique<platform::Resources>(std::vector<fs::path>{platform::contentFolder(), assets});
  s.sceneFolders = {assets / "scenes", assets / "samples"};
  if (options.clockStart) {
    auto start = platform::parseExact(*options.clockStart, "yyyy-MM-dd HH:mm:ss");
    if (!start) throw std::invalid_argument("--clock wants \"yyyy-mm-dd HH:MM:SS\", got '" + *options.clockStart + "'");
    if (options.headless) {
      auto clock = std::make_unique<platform::ManualClock>(*start);
      setup.virtualClock = clock.get();
      s.clock = std::move(clock);
    } else {
      s.clock = std::make_unique<platform::ShiftedClock>(*start);
    }
  } else {
    s.clock = std::make_unique<platform::SystemClock>();
  }
  if (options.headless) {
    s.host = std::make_unique<platform::RecordingHost>();
    setup.pictures = data / "Pictures";  // a headless run keeps its pictures to itself
    s.urls = std::make_unique<platform::RecordingUrlOpener>();
  } else {
#ifdef __EMSCRIPTEN__
    setup.pictures = platform::kBrowserPicturesFolder;  // handed to the browser as downloads
    s.host = std::make_unique<platform::WebHost>(platform::loadDesktopService());
    s.urls = std::make_unique<platform::WebUrlOpener>();
    platform::fetchSpritesLate();  // the page brings them while the game runs
#else
    setup.pictures = platform::resolvePicturesFolder(data);
    s.host = std::make_unique<platform::DesktopHost>(setup.pictures, platform::loadDesktopService());
    s.urls = std::make_unique<platform::SystemUrlOpener>();
#endif
  }
  return setup;
}

// Headless: the script is checked first, its leading store and clock lines run, then the
// first scene starts. A script ending with `exit` stops the program at once, as if killed:
// no pause, no save.
int runHeadless(platform::Engine& engine, platform::ManualClock* clock, const Options& options) {
  std::optional<platform::Script> script;
  try {
    if (options.script) script = platform::parseScript(readScript(*options.script), *options.script);
  } catch (const platform::ScriptError& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  platform::Harness harness(engine, clock, options.outFolder);
  harness.setSceneStart([&] { engine.loadSceneNow(options.scene); });
  try {
    if (!script) {
      harness.frames(1);
    } else if (harness.run(*script) == platform::Harness::End::Exited) {
      std::cout.flush();
      std::cerr.flush();
      std::_Exit(0);
    }
  } catch (const platform::SceneError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  } catch (const platform::ScriptError& e) {
    std::cerr << e.what() << "\n";
    engine.shutdown();
    return 2;
  }
  engine.shutdown();
  return 0;
}

// Stops the window at the first frame drawn with "GameScene" loaded and prints how long the
// process took to get there.
platform::FrameObserver startReporter() {
  return [](platform::Engine& engine) {
    if (engine.tree().sceneName() != "GameScene") return true;
    std::cout << "start: " << platform::secondsSinceProcessStart() << " s" << std::endl;
    return false;
  };
}

// A second copy on a data folder that a running game holds would let both spend the same
// coins: it says so (in the player's language, with a window) and brings up nothing that
// could write: no store opened for writing, no scene.
int refuseSecondCopy(const Options& options, const fs::path& data) {
  if (options.headless) {
    std::cerr << "The game is already running on the data folder " << data.string()
              << "; close it first, or give another --data\n";
    return kExitAlreadyRunning;
  }
  Setup setup = makeServices(options, data, /*reader=*/true);
  platform::Engine engine(std::move(setup.services));
  engine.tree().setScreenSize(options.width, options.height);
  try {
    engine.loadSceneNow("AlreadyRunning");
    // No settings file: this window must not change what the running game remembers.
    platform::runDesktop(engine, {.width = options.width, .height = options.height, .sizeGiven = true});
  } catch (const std::exception& e) {
    // No window could be opened: say it where a window-less start is seen.
    std::cerr << localText("notice.already_running") << " (" << e.what() << ")\n";
  }
  return kExitAlreadyRunning;
}

}  // namespace

int runGame(const Options& options) {
  // A player's terminal shows warnings and errors; the whole log goes to the log file.
  platform::log().setEcho(options.echoLog);
  const fs::path data = platform::resolveDataFolder(options.dataFolder);
  const platform::DataFolderLock lock(data);  // held until the game ends
  // Before the log file is opened: that would set the running copy's log aside.
  if (lock.state() == platform::DataFolderLock::State::taken) return refuseSecondCopy(options, data);
  if (!options.headless) {
    platform::log().setWarningEcho(true);
    if (const fs::path logFile = platform::defaultLogFile(); !logFile.empty()) platform::log().openFile(logFile);
  }
  // Headless runs keep the log for the dump from the very start, so what opening the store
  // reports (a file set aside, say) is there too.
  if (options.headless) platform::log().setCapture(true);
  Setup setup = makeServices(options, data);
  platform::ManualClock* clock = setup.virtualClock;
  if (options.headless && !clock) {
    // Headless runs are repeatable: the local clock is virtual unless a start is given.
    auto manual = std::make_unique<platform::ManualClock>();
    clock = manual.get();
    setup.services.clock = std::move(manual);
  }
  auto engine = std::make_unique<platform::Engine>(std::move(setup.services));
  engine->tree().setScreenSize(options.width, options.height);
  engine->provide(platform::openAudioDevice(options.headless));
  engine->provide(std::make_unique<platform::PicturesFolder>(setup.pictures));
#ifdef __EMSCRIPTEN__
  engine->provide<platform::FileChooser>(std::make_unique<platform::WebFileChooser>());  // the page's file input
#endif
  // Relative to where the game was started, as the player typed them.
  for (const std::string& picture : options.pictures) platform::openedFiles(*engine).add(fs::absolute(picture));
  if (options.headless) {
    std::unique_ptr<platform::FrameDrawer> drawer = platform::makeHeadlessDrawer(options.width, options.height);
    engine->setDrawer(drawer.get());
    engine->setAlwaysDraw(options.drawEveryFrame);
    return runHeadless(*engine, clock, options);
  }
  // The loading screen is there to load "GameScene": its build starts first, then the first
  // scene's, both while the window opens.
  if (options.scene == "Loading") engine->prepareScene("GameScene");
  platform::DesktopLaunch launch{.width = options.width,
                                 .height = options.height,
                                 .sizeGiven = options.sizeGiven,
                                 .settingsFile = platform::defaultSettingsFile(),
                                 .renderer = options.renderer};
  if (options.reportStart) launch.afterFrame = startReporter();
#ifdef __EMSCRIPTEN__
  try {
    engine->loadSceneNow(options.scene);
  } catch (const platform::SceneError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  // The page drives the frames from here on; the engine lives as long as the page.
  platform::runInBrowser(std::move(engine), launch);
  return 0;
#else
  engine->prepareScene(options.scene);
  launch.windowOpened = [&] { engine->loadSceneNow(options.scene); };
  try {
    return platform::runDesktop(*engine, launch);
  } catch (const platform::SceneError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
#endif
}

}  // namespace app
