// Peak memory of the game program over a whole play, headless at 1080x1920 with every frame
// drawn, as a window would: every chooser of the main and dress-up screens, the capture
// screen, a photo taken and saved, back to the main screen, the load menu, the saved slot
// loaded. The floor: the same program drawing its first screen, nothing played.
#include "platform/store/SqliteStore.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "support/Goal.h"
#include "support/Processes.h"
#include "support/Scripts.h"

namespace {

namespace fs = std::filesystem;

// After the walkthrough (which ends on the capture screen): the rest of the play.
const char* kPhotoSavedAndSlotLoaded =
    "press DressCapture/CameraButton\n"
    "wait 1.2\n"
    "expect file temp.png\n"
    "press PhotoPanel/SaveButton\n"
    "expect store Save1 1\n"
    "wait 3.5\n"
    "press PhotoPanel/CloseButton\n"
    "wait 1.5\n"
    "press DressCapture/BackButton\n"
    "wait 1.5\n"
    "press MainDressUp/BackButton\n"
    "wait 1.5\n"
    "expect active MainCustomGirl true\n"
    "press MainCustomGirl/LoadButton\n"
    "wait 1.5\n"
    "expect active DressLoading/Slot1/LoadSave1 true\n"
    "tap 320 530\n"  // the first slot's card
    "wait 1.5\n"
    "expect active MainDressUp true\n"
    "expect sprite MainDressUp/DressUpStage/tshirtContainerDressUp tshirt02\n"
    "wait 1\n";

fs::path writeScript(const fs::path& folder, const std::string& name, const std::string& text) {
  fs::path file = folder / name;
  std::ofstream(file) << text;
  return file;
}

// Today's daily reward already taken, as the walkthrough's tests start: no popup at start.
void takeDailyReward(const fs::path& data) {
  fs::create_directories(data / "prefs");
  platform::SqliteStore store(data / "prefs" / platform::kStoreFileName);
  store.setString("Reward", platform::formatDefault(platform::ManualClock{}.now()));
  store.save();
}

// Peak resident memory of the game playing `script`, in MB; negative when the play failed.
double peakMb(const std::string& script) {
  auto folder = bench::freshFolder("mirelle-bench-memory");
  takeDailyReward(folder / "data");
  auto run = bench::runGame({"--headless", "--size", "1080x1920", "--draw-every-frame", "--scene", "GameScene",
                             "--data", (folder / "data").string(), "--out", (folder / "out").string(), "--script",
                             writeScript(folder, "play.txt", script).string()});
  return run.status == 0 ? static_cast<double>(run.peakRssKb) / 1024.0 : -1;
}

void BM_PeakMemoryOfWholePlay(benchmark::State& state) {
  constexpr const char* kRow =
      "peak RSS, headless whole play at 1080x1920 drawn every frame (every chooser, capture, photo saved, "
      "back to main, load menu, slot loaded; floor: the first screen alone)";
  double peak = 0, floor = 0;
  for (auto _ : state) {
    floor = peakMb("wait 0.5\n");
    peak = peakMb(bench::ownedItems() + bench::dressEveryCategory() + kPhotoSavedAndSlotLoaded);
  }
  if (peak < 0 || floor < 0) return bench::refuse(state, kRow, "the scripted play failed");
  bench::reportGoal(state, kRow, "MB", peak, 150, floor);
}
BENCHMARK(BM_PeakMemoryOfWholePlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
