/*
 * Compares a drawn picture with a stored PNG pixel by pixel and fails when too large a share of
 * the pixels differs. In update mode it writes the stored picture and skips before comparing.
 */
#include "support/Golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/image/Png.h"

namespace testing_support {

namespace {

namespace fs = std::filesystem;

// Fonts and SDL's blitters may round a little differently from one build to another.
constexpr int kChannelTolerance = 24;
// For the 398 x 278 exit dialog, which has 110644 pixels, this lets 221 of them differ.
constexpr double kMaxDifferingShare = 0.002;

fs::path goldenFile(const std::string& name) { return fs::path(MIRELLE_TESTS_DIR) / "golden" / (name + ".png"); }

std::vector<std::uint8_t> readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Both pictures must have the same size, because b is indexed by a's length; the caller asserts
// width and height first. A pixel counts once, however many of its channels are off.
double differingShare(const platform::Picture& a, const platform::Picture& b) {
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4)
    for (std::size_t k = 0; k < 4; ++k)
      if (std::abs(a.rgba[i + k] - b.rgba[i + k]) > kChannelTolerance) {
        ++differing;
        break;
      }
  return static_cast<double>(differing) / (a.rgba.size() / 4);
}

}  // namespace

void expectMatchesGolden(const platform::Picture& drawn, const std::string& name) {
  const char* update = std::getenv("MIRELLE_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    writeBytes(goldenFile(name), platform::encodePng(drawn, 9));
    // The skip, like the ASSERT lines below, returns from this function only, so a caller's later
    // statements still run.
    GTEST_SKIP() << "wrote " << goldenFile(name);
  }
  ASSERT_TRUE(fs::exists(goldenFile(name))) << "no golden picture; run with MIRELLE_UPDATE_GOLDEN=1 and look at it";
  platform::Picture golden = platform::decodePng(readBytes(goldenFile(name)));
  ASSERT_EQ(golden.width, drawn.width);
  ASSERT_EQ(golden.height, drawn.height);
  double share = differingShare(drawn, golden);
  fs::path drawnFile = fs::temp_directory_path() / ("mirelle-drawn-" + name + ".png");
  // Written before the check, so the file named in the failure is already there.
  if (share > kMaxDifferingShare) writeBytes(drawnFile, platform::encodePng(drawn));
  EXPECT_LE(share, kMaxDifferingShare) << name << " differs from " << goldenFile(name) << "; drawn: " << drawnFile;
}

}  // namespace testing_support
