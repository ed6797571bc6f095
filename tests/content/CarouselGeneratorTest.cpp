// The carousel scene files are written by tools/content/make_carousels.py: a hand edit of one,
// or a change to the generator or the art left unapplied, fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/Scenarios.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

TEST(CarouselGenerator, TheCommittedCarouselFilesAreWhatTheGeneratorWrites) {
  const fs::path manifest = fs::path(MIRELLE_CONTENT_DIR) / "sprites/manifest.json";
  // Without a built manifest the generator has no input, so the test is skipped and not failed.
  if (!fs::exists(manifest)) GTEST_SKIP() << "no content build";
  const fs::path source = fs::path(MIRELLE_TESTS_DIR).parent_path();
  // The generator writes to a scratch folder, so the committed files stay as they are whatever the
  // outcome.
  const fs::path out = testing_support::freshFolder("carousels");
  // Each path is quoted because the command passes through a shell, where a space would split it.
  const std::string command = "python3 \"" + (source / "tools/content/make_carousels.py").string() + "\" \"" +
                              manifest.string() + "\" --out \"" + out.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const fs::path committed = source / "assets/scenes/GameScene/carousels";
  int written = 0;
  for (const auto& entry : fs::directory_iterator(out)) {
    ++written;
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(testing_support::readFile(entry.path()), testing_support::readFile(committed / name))
        << "assets/scenes/GameScene/carousels/" << name
        << " differs from what tools/content/make_carousels.py writes: run it and commit the result";
  }
  // The comparison runs once for each file written, so an empty folder would pass it without
  // comparing anything.
  EXPECT_GE(written, 13) << "one file a category at least";
  fs::remove_all(out);
}

}  // namespace
