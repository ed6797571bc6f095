// Peak memory of the game program over a scripted play through every screen and every
// chooser, headless at 1080x1920 with every frame drawn, as a window would.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/store/SqliteStore.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "support/Goal.h"
#include "support/Processes.h"

namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The walkthrough of the editor's tests, with the items it needs owned first. Its taps are
// written for a 540x960 screen; this one is twice as large.
std::string scaledTaps(const std::string& walk) {
  std::istringstream in(walk);
  std::ostringstream out;
  for (std::string line; std::getline(in, line);) {
    float x = 0, y = 0;
    if (std::sscanf(line.c_str(), "tap %f %f", &x, &y) == 2)
      out << "tap " << x * 2 << " " << y * 2 << "\n";
    else
      out << line << "\n";
  }
  return out.str();
}

fs::path writeFullPlay(const fs::path& folder) {
  fs::path scenarios = fs::path(MIRELLE_SOURCE_DIR) / "tests" / "scenarios" / "editor";
  std::ostringstream script;
  std::istringstream owned(fileText(scenarios / "owned.txt"));
  for (std::string line; std::getline(owned, line);)
    if (!line.empty() && line[0] != '#') script << "set \"" << line << "\" \"\"\n";
  script << scaledTaps(fileText(scenarios / "dress_every_category.txt"));
  fs::path file = folder / "full_play.txt";
  std::ofstream(file) << script.str();
  return file;
}

// Today's daily reward already taken, as the walkthrough's tests start: no popup at start.
void takeDailyReward(const fs::path& data) {
  fs::create_directories(data / "prefs");
  platform::SqliteStore store(data / "prefs" / platform::kStoreFileName);
  store.setString("Reward", platform::formatDefault(platform::ManualClock{}.now()));
  store.save();
}

void BM_PeakMemoryOfFullPlay(benchmark::State& state) {
  long peakKb = 0;
  for (auto _ : state) {
    auto folder = bench::freshFolder("mirelle-bench-memory");
    takeDailyReward(folder / "data");
    auto run = bench::runGame({"--headless", "--size", "1080x1920", "--draw-every-frame", "--scene", "GameScene",
                               "--data", (folder / "data").string(), "--out", (folder / "out").string(), "--script",
                               writeFullPlay(folder).string()});
    if (run.status != 0) state.SkipWithError("the scripted play failed");
    peakKb = run.peakRssKb;
  }
  bench::reportGoal(state, "peak RSS, headless full play at 1080x1920 drawn every frame", "MB", peakKb / 1024.0, 150);
}
BENCHMARK(BM_PeakMemoryOfFullPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
