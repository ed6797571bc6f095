// The content build's checks, each fed one fault by tests/content/content_checks.py: a piece
// drawn flat, a category under its shape minimum, a thumbnail that is a speck on its tile (and
// one of a pair that reads through its tile rectangle), a piece in its tile's own colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(ContentChecks, TheBuildRefusesFlatPiecesShortCategoriesSpecksAndPiecesInTheirTilesColour) {
  const fs::path source = fs::path(MIRELLE_TESTS_DIR).parent_path();
  const std::string command = "python3 \"" + (source / "tests/content/content_checks.py").string() + "\"";
  EXPECT_EQ(std::system(command.c_str()), 0) << command << " names what was let through";
}

}  // namespace
