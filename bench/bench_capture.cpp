// The photo of the capture screen at the reference resolution with the girl dressed through
// every chooser, as the camera and a save take it: read-back of the drawn frame, PNG encode,
// durable write as "temp.png", then the slot thumbnail (read back, decode, bilinear resize to
// a third, encode, durable write). The floor is the same path written plainly on libpng at
// the same settings (level 3, no filter, RGB), timed in the same loop, turn about.
//   cmake --preset bench && cmake --build --preset bench && build/bench/bench_capture
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "designs/Capture.h"
#include "designs/SaveSlots.h"
#include "platform/image/Png.h"
#include "platform/image/Resize.h"
#include "platform/io/DataFolder.h"
#include "platform/render/SdlRenderer.h"
#include "support/Game.h"
#include "support/Goal.h"
#include "support/Processes.h"
#include "support/Scripts.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
namespace fs = std::filesystem;

// The real "GameScene" on its capture screen after the walkthrough of every chooser, drawn.
struct CaptureScreen {
  CaptureScreen() : game(bench::loadGame(kWidth, kHeight)), renderer(platform::makeHeadlessRenderer(kWidth, kHeight)) {
    game.engine->setDrawer(renderer.get());
    game.play(bench::ownedItems() + bench::dressEveryCategory() + "wait 1\n");
    renderer->draw(game.engine->tree());
  }
  platform::DataFolder& files() { return game.engine->files(); }

  bench::Game game;
  std::unique_ptr<platform::SdlRenderer> renderer;
};

// The game's own path, as the camera and the save button run it.
std::size_t gamePath(CaptureScreen& screen) {
  const platform::Picture photo = capture::readCapture(*screen.renderer, kWidth, kHeight);
  const auto png = platform::encodePng(photo);
  screen.files().writeAll(capture::kPhotoFile, png);
  screen.files().writeAll("Save1.png", saveslots::thumbnailPng(screen.files().readAll(capture::kPhotoFile)));
  return png.size();
}

// ---- the floor: the same work on libpng and POSIX calls, nothing of the game around them

void append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

std::vector<std::uint8_t> plainEncode(const platform::Picture& picture) {
  std::vector<std::uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<png_bytep> rows(static_cast<std::size_t>(picture.height));
  for (std::size_t y = 0; y < rows.size(); ++y)
    rows[y] = const_cast<png_bytep>(picture.rgba.data() + y * static_cast<std::size_t>(picture.width) * 4);
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_set_write_fn(png, &out, &append, nullptr);
    png_set_compression_level(png, 3);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  return out;
}

platform::Picture plainDecode(const std::vector<std::uint8_t>& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
  image.format = PNG_FORMAT_RGBA;
  platform::Picture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr);
  return picture;
}

// Write to a temporary, sync, rename over, sync the folder: what a write that survives a crash takes.
void durableWrite(const fs::path& folder, const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const fs::path temporary = folder / ("." + name + ".floor");
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  for (std::size_t done = 0; done < bytes.size();)
    done += static_cast<std::size_t>(::write(fd, bytes.data() + done, bytes.size() - done));
  ::fsync(fd);
  ::close(fd);
  fs::rename(temporary, folder / name);
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ::fsync(dir);
  ::close(dir);
}

std::vector<std::uint8_t> readAll(const fs::path& file) {
  std::vector<std::uint8_t> bytes(fs::file_size(file));
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  for (std::size_t done = 0; done < bytes.size();)
    done += static_cast<std::size_t>(::read(fd, bytes.data() + done, bytes.size() - done));
  ::close(fd);
  return bytes;
}

void plainPath(CaptureScreen& screen, const fs::path& folder) {
  const capture::Rect r = capture::captureRect(kWidth, kHeight);
  platform::Picture photo = screen.renderer->readPixels(r.x, r.y, r.width, r.height);
  durableWrite(folder, "temp.png", plainEncode(photo));
  const platform::Picture back = plainDecode(readAll(folder / "temp.png"));
  durableWrite(folder, "Save1.png", plainEncode(platform::resizeBilinear(back, back.width / 3, back.height / 3)));
}

void BM_CapturePath(benchmark::State& state) {
  CaptureScreen screen;
  const fs::path floorFolder = bench::freshFolder("mirelle-bench-capture-floor");
  using Clock = std::chrono::steady_clock;
  Clock::duration gameTime{}, floorTime{};
  std::size_t photoBytes = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    photoBytes = gamePath(screen);
    auto t1 = Clock::now();
    plainPath(screen, floorFolder);
    auto t2 = Clock::now();
    gameTime += t1 - t0;
    floorTime += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["photo_bytes"] = static_cast<double>(photoBytes);
  bench::reportGoal(state,
                    "capture 756x1497 of a dressed girl: read-back + encode + thumbnail + durable writes "
                    "(floor: plain libpng, same settings)",
                    "ms", std::chrono::duration<double, std::milli>(gameTime).count() / n,
                    1.1 * std::chrono::duration<double, std::milli>(floorTime).count() / n,
                    std::chrono::duration<double, std::milli>(floorTime).count() / n);
}
BENCHMARK(BM_CapturePath)->Unit(benchmark::kMillisecond)->MinTime(2);

// The steps alone, to see where the time goes.
void BM_ReadBack(benchmark::State& state) {
  CaptureScreen screen;
  for (auto _ : state) benchmark::DoNotOptimize(capture::readCapture(*screen.renderer, kWidth, kHeight));
}
BENCHMARK(BM_ReadBack)->Unit(benchmark::kMillisecond);

void BM_EncodeAndThumbnail(benchmark::State& state) {
  CaptureScreen screen;
  const platform::Picture photo = capture::readCapture(*screen.renderer, kWidth, kHeight);
  for (auto _ : state) benchmark::DoNotOptimize(saveslots::thumbnailPng(platform::encodePng(photo)));
}
BENCHMARK(BM_EncodeAndThumbnail)->Unit(benchmark::kMillisecond);

}  // namespace
