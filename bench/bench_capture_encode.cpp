// The PNG work of taking a picture on the capture screen at 1080x1920: the 756x1497 capture
// picture encoded, then its slot thumbnail made (decoded, resized to a third, encoded).
// The picture is a drawn frame of the capture screen, so the encoder sees real pixels.
#include <chrono>

#include "platform/image/Png.h"
#include "platform/image/Resize.h"
#include "platform/render/SdlRenderer.h"
#include "support/Game.h"
#include "support/Goal.h"

namespace {

platform::Picture capturePicture() {
  bench::Game game = bench::loadGame(1080, 1920);
  game.play(std::string(bench::kToDressUp) + "press MainDressUp/NextButton\nwait 1.5\n");
  auto renderer = platform::makeHeadlessRenderer(1080, 1920);
  renderer->draw(game.engine->tree());
  return renderer->readPixels(162, 282, 756, 1497);
}

double msSince(std::chrono::steady_clock::time_point begin) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

void BM_CaptureEncodeAndThumbnail(benchmark::State& state) {
  platform::Picture picture = capturePicture();
  double encodeMs = 0, decodeMs = 0, resizeMs = 0, thumbnailMs = 0;
  std::size_t captureBytes = 0, thumbnailBytes = 0;
  for (auto _ : state) {
    auto begin = std::chrono::steady_clock::now();
    auto file = platform::encodePng(picture);
    encodeMs += msSince(begin);
    begin = std::chrono::steady_clock::now();
    platform::Picture decoded = platform::decodePng(file);
    decodeMs += msSince(begin);
    begin = std::chrono::steady_clock::now();
    platform::Picture small = platform::resizeBilinear(decoded, decoded.width / 3, decoded.height / 3);
    resizeMs += msSince(begin);
    begin = std::chrono::steady_clock::now();
    auto thumbnail = platform::encodePng(small);
    thumbnailMs += msSince(begin);
    captureBytes = file.size();
    thumbnailBytes = thumbnail.size();
  }
  double n = static_cast<double>(state.iterations());
  state.counters["captureBytes"] = static_cast<double>(captureBytes);
  state.counters["thumbnailBytes"] = static_cast<double>(thumbnailBytes);
  state.counters["encodeMs"] = encodeMs / n;
  state.counters["decodeMs"] = decodeMs / n;
  state.counters["resizeMs"] = resizeMs / n;
  state.counters["thumbnailEncodeMs"] = thumbnailMs / n;
  bench::reportGoal(state, "capture 756x1497: PNG encode + thumbnail", "ms",
                    (encodeMs + decodeMs + resizeMs + thumbnailMs) / n, 12);
}
BENCHMARK(BM_CaptureEncodeAndThumbnail)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
