// The look book's gallery with a full book (200 photos) at 1080x1920: a whole frame, logic
// and software drawing, while a finger scrolls the grid down it at 53 layout units a frame
// (a new row of thumbnails read every seven or eight frames), against the same frame at
// rest (the floor). Its counters say how many thumbnails the gallery holds and how many
// bytes their pictures take, against what all 200 would.
#include <chrono>
#include <filesystem>

#include "designs/LookBook.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollStrip.h"
#include "support/Game.h"
#include "support/Goal.h"

namespace {

namespace fs = std::filesystem;

// A photo taken on the capture screen (which reads it from `renderer`), 199 more kept of it,
// and the gallery opened.
bench::Game fullBookOpen(platform::SdlRenderer& renderer) {
  fs::remove_all(fs::temp_directory_path() / "mirelle-bench-data");
  bench::Game game = bench::loadGame(1080, 1920);
  game.engine->setDrawer(&renderer);
  std::string play = std::string(bench::kToDressUp) +
                     "press MainDressUp/NextButton\nwait 1.5\npress DressCapture/CameraButton\nwait 1.5\n"
                     "press PhotoPanel/CloseButton\nwait 1.5\n";
  for (int photo = 2; photo <= 200; ++photo) play += "call LookBook LookBook.keepPhoto\n";
  play +=
      "press DressCapture/BackButton\nwait 2\npress MainDressUp/BackButton\nwait 2\n"
      "press MainCustomGirl/LoadButton\nwait 1.5\npress DressLoading/LookBookButton\nwait 1.5\n";
  game.play(play);
  return game;
}

struct Held {
  int thumbnails = 0;
  double bytes = 0;
};

Held heldThumbnails(bench::Game& game) {
  Held held;
  for (const platform::Image* picture :
       game.engine->tree().findActive("LookBook")->getComponent<LookBook>()->pictures) {
    if (!picture->sprite()) continue;
    ++held.thumbnails;
    const platform::Picture& pixels = picture->sprite().picture();
    held.bytes += static_cast<double>(pixels.width) * pixels.height * 4;
  }
  return held;
}

double frameMs(bench::Game& game, platform::SdlRenderer& renderer) {
  const auto begin = std::chrono::steady_clock::now();
  game.engine->step(1.0 / 60.0);
  renderer.draw(game.engine->tree());
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

void BM_LookBookScrollingAFullBook(benchmark::State& state) {
  auto renderer = platform::makeHeadlessRenderer(1080, 1920);
  bench::Game game = fullBookOpen(*renderer);
  platform::Node& grid = *game.engine->tree().findActive("LookBookGallery/Photos/Grid");
  const float top = grid.rect().anchoredPosition.y;
  const float end = top + grid.rect().sizeDelta.y - 1000;
  double restMs = 0;
  for (int i = 0; i < 60; ++i) restMs += frameMs(game, *renderer) / 60;
  double totalMs = 0;
  int mostHeld = 0;
  double mostBytes = 0;
  for (auto _ : state) {
    float& y = grid.rect().anchoredPosition.y;
    y = y + 53 > end ? top : y + 53;
    totalMs += frameMs(game, *renderer);
    const Held held = heldThumbnails(game);
    mostHeld = std::max(mostHeld, held.thumbnails);
    mostBytes = std::max(mostBytes, held.bytes);
  }
  const Held one = heldThumbnails(game);
  state.counters["photos"] =
      static_cast<double>(game.engine->tree().findActive("LookBook")->getComponent<LookBook>()->entries().size());
  state.counters["thumbnailsHeld"] = mostHeld;
  state.counters["thumbnailMB"] = mostBytes / 1e6;
  state.counters["all200MB"] = one.thumbnails > 0 ? one.bytes / one.thumbnails * 200 / 1e6 : 0;
  bench::reportGoal(state, "look book frame (logic + software drawing), 200 photos, scrolled by a finger", "ms",
                    totalMs / static_cast<double>(state.iterations()), 16.7, restMs);
}
BENCHMARK(BM_LookBookScrollingAFullBook)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
