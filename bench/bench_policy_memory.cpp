// Peak memory of the game with a long privacy policy shown and scrolled to its end, against
// a short one: headless at 1080x1920 with every frame drawn, as a window would.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/store/SqliteStore.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "support/Goal.h"
#include "support/Processes.h"

namespace {

namespace fs = std::filesystem;

// A policy resource whose body is about `bytes` long: numbered sections of plain sentences,
// with the bold headings a real policy has.
std::string policyOfLength(std::size_t bytes) {
  std::ostringstream body;
  for (int section = 1; static_cast<std::size_t>(body.tellp()) < bytes; ++section) {
    body << "&lt;b&gt;" << section << ". What the game keeps&lt;/b&gt;\n";
    for (int sentence = 0; sentence < 6; ++sentence)
      body << "The game keeps your saved designs, your coins and your settings on your device only, "
              "and you can remove them at any time by deleting the game. ";
    body << "\n\n";
  }
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n"
         "  <string name=\"privacy_policy_link_text\"><a>https://mirelle2d.example/privacy</a></string>\n"
         "  <string name=\"privacy_policy_body_text\">" +
         body.str() + "</string>\n  <string name=\"email\">privacy@mirelle2d.example</string>\n</resources>\n";
}

// The game's assets with another policy: links to everything but the policy itself.
fs::path assetsWithPolicy(const fs::path& folder, std::size_t bytes) {
  const fs::path real = MIRELLE_ASSETS_DIR;
  const fs::path assets = folder / "assets";
  fs::create_directories(assets / "resources");
  for (const auto& entry : fs::directory_iterator(real))
    if (entry.path().filename() != "resources")
      fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(real / "resources"))
    if (entry.path().filename() != "privacy_policy.xml")
      fs::create_symlink(entry.path(), assets / "resources" / entry.path().filename());
  std::ofstream(assets / "resources" / "privacy_policy.xml") << policyOfLength(bytes);
  return assets;
}

// Opens the policy and scrolls it to its end with the wheel, then back to the top.
fs::path writeReadThrough(const fs::path& folder) {
  std::ostringstream script;
  script << "wait 1\ntap 970 270\nwait 1\n";
  for (int i = 0; i < 400; ++i) script << "wheel 540 1000 -5\n";
  for (int i = 0; i < 400; ++i) script << "wheel 540 1000 5\n";
  script << "wait 1\n";
  fs::path file = folder / "read_through.txt";
  std::ofstream(file) << script.str();
  return file;
}

long peakKbWithPolicy(std::size_t bytes) {
  const auto folder = bench::freshFolder("mirelle-bench-policy-" + std::to_string(bytes));
  {
    fs::create_directories(folder / "data" / "prefs");
    platform::SqliteStore store(folder / "data" / "prefs" / platform::kStoreFileName);
    store.setString("Reward", platform::formatDefault(platform::ManualClock{}.now()));  // no reward popup
    store.save();
  }
  setenv("MIRELLE_ASSETS", assetsWithPolicy(folder, bytes).c_str(), 1);
  auto run = bench::runGame({"--headless", "--size", "1080x1920", "--draw-every-frame", "--scene", "GameScene",
                             "--data", (folder / "data").string(), "--out", (folder / "out").string(), "--script",
                             writeReadThrough(folder).string()});
  unsetenv("MIRELLE_ASSETS");
  fs::remove_all(folder);
  return run.status == 0 ? run.peakRssKb : -1;
}

void BM_PeakMemoryOfALongPolicyRead(benchmark::State& state) {
  long shortKb = 0, longKb = 0;
  for (auto _ : state) {
    shortKb = peakKbWithPolicy(1600);
    longKb = peakKbWithPolicy(100 * 1024);
    if (shortKb < 0 || longKb < 0) state.SkipWithError("the scripted read failed");
  }
  state.counters["short_MB"] = shortKb / 1024.0;
  state.counters["long_MB"] = longKb / 1024.0;
  bench::reportGoal(state, "peak RSS of a 100 KB privacy policy read through, over a 1.6 KB one (1080x1920)", "MB",
                    (longKb - shortKb) / 1024.0, 40);
}
BENCHMARK(BM_PeakMemoryOfALongPolicyRead)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
