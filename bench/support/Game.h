#pragma once

// "GameScene" in this process on the virtual clock, for the figures of one part of a frame.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/harness/Harness.h"
#include "platform/host/RecordingHost.h"
#include "platform/host/UrlOpener.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/store/MemoryStore.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"

namespace bench {

struct Game {
  std::unique_ptr<platform::Engine> engine;
  platform::ManualClock* clock = nullptr;

  // Plays harness script lines (as a player would) on the virtual clock.
  void play(const std::string& lines) {
    platform::Harness harness(*engine, clock, std::filesystem::temp_directory_path() / "mirelle-bench-out");
    harness.run(platform::parseScript(lines, "bench"));
  }
};

// Today's daily reward already taken, so that no popup stands between the start and the play.
inline platform::StoreEntries dailyRewardTaken() {
  return {{"Reward", platform::formatDefault(platform::ManualClock{}.now())}};
}

// "GameScene" from `scenes` (the game's own by default) on a width x height screen.
inline Game loadGame(int width, int height,
                     const std::filesystem::path& scenes = std::filesystem::path(MIRELLE_ASSETS_DIR) / "scenes") {
  namespace fs = std::filesystem;
  auto folder = fs::temp_directory_path() / "mirelle-bench-data";
  fs::create_directories(folder);
  platform::EngineServices s;
  s.store = std::make_unique<platform::MemoryStore>(dailyRewardTaken());
  s.files = std::make_unique<platform::DataFolder>(folder);
  s.resources = std::make_unique<platform::Resources>(std::vector<fs::path>{MIRELLE_CONTENT_DIR, MIRELLE_ASSETS_DIR});
  auto clock = std::make_unique<platform::ManualClock>();
  Game game;
  game.clock = clock.get();
  s.clock = std::move(clock);
  s.host = std::make_unique<platform::RecordingHost>();
  s.urls = std::make_unique<platform::RecordingUrlOpener>();
  s.sceneFolders = {scenes};
  game.engine = std::make_unique<platform::Engine>(std::move(s));
  game.engine->tree().setScreenSize(width, height);
  game.engine->provide(platform::openAudioDevice(true));
  game.engine->loadSceneNow("GameScene");
  return game;
}

// From the main screen to dress-up, by the Next button.
inline const char* kToDressUp =
    "wait 1\n"
    "press MainCustomGirl/NextButton\n"
    "wait 1.5\n";
// Then the dresses carousel opened.
inline const char* kOpenDresses =
    "press MainDressUp/DressesButton\n"
    "wait 1.5\n";

}  // namespace bench
