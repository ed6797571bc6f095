#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/image/Png.h"
#include "platform/render/SdlRenderer.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Each sample scene drawn headless at a quarter of the reference screen after running a
// while on the virtual clock, compared with its picture under tests/golden. MIRELLE_UPDATE_GOLDEN=1 writes the pictures
// instead; look at every one before committing it.
constexpr int kWidth = 270;
constexpr int kHeight = 480;
// Fonts and SDL's blitters may round a little differently from one build to another.
constexpr int kChannelTolerance = 24;
constexpr double kMaxDifferingShare = 0.002;

fs::path goldenFile(const std::string& sample) { return fs::path(MIRELLE_TESTS_DIR) / "golden" / (sample + ".png"); }

std::vector<std::uint8_t> readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

double differingShare(const Picture& a, const Picture& b) {
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4)
    for (std::size_t k = 0; k < 4; ++k)
      if (std::abs(a.rgba[i + k] - b.rgba[i + k]) > kChannelTolerance) {
        ++differing;
        break;
      }
  return static_cast<double>(differing) / (a.rgba.size() / 4);
}

struct Sample {
  const char* name;
  double seconds;  // virtual time run before drawing: animations and particles need some
};

class SampleGoldenTest : public ::testing::TestWithParam<Sample> {};

TEST_P(SampleGoldenTest, DrawsLikeItsGoldenPicture) {
  std::string sample = GetParam().name;
  testing_support::TestEngine engine(kWidth, kHeight);
  auto renderer = makeHeadlessRenderer(kWidth, kHeight);
  engine.engine().setDrawer(renderer.get());
  engine.load(sample);
  engine.frames(1);
  engine.harness().waitSeconds(GetParam().seconds);
  renderer->draw(engine.tree());
  Picture drawn = renderer->readPixels(0, 0, 0, 0);

  const char* update = std::getenv("MIRELLE_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    writeBytes(goldenFile(sample), encodePng(drawn, 9));
    GTEST_SKIP() << "wrote " << goldenFile(sample);
  }
  ASSERT_TRUE(fs::exists(goldenFile(sample))) << "no golden picture; run with MIRELLE_UPDATE_GOLDEN=1 and look at it";
  Picture golden = decodePng(readBytes(goldenFile(sample)));
  ASSERT_EQ(golden.width, drawn.width);
  ASSERT_EQ(golden.height, drawn.height);
  double share = differingShare(drawn, golden);
  fs::path drawnFile = fs::temp_directory_path() / ("mirelle-drawn-" + sample + ".png");
  if (share > kMaxDifferingShare) writeBytes(drawnFile, encodePng(drawn));
  EXPECT_LE(share, kMaxDifferingShare) << sample << " differs from " << goldenFile(sample) << "; drawn: " << drawnFile;
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleGoldenTest,
                         ::testing::Values(Sample{"ui_tinted_image", 0}, Sample{"ui_anchored_layout", 0},
                                           Sample{"ui_text_scripts", 0}, Sample{"ui_button", 0},
                                           Sample{"ui_canvas_group", 0}, Sample{"ui_scroll_strip", 0},
                                           Sample{"anim_panels", 0.25}, Sample{"particles_sparkles", 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
