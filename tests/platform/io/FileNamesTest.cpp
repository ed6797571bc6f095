#include <gtest/gtest.h>

#include <fstream>

#include "platform/io/FileNames.h"
#include "platform/io/TempFolder.h"

namespace platform {
namespace {

// Names from SDL's drop events and from scripts are UTF-8 bytes: the path must name the
// same file the player sees, whatever the process's locale.
TEST(FileNames, Utf8TextNamesTheFileItSpells) {
  testing_support::TempFolder folder;
  const std::string name = "\xe5\x86\x99\xe7\x9c\x9f Kleid \xc3\xa4.png";  // 写真 Kleid ä.png
  std::filesystem::path file = folder.path() / utf8Path(name);
  std::ofstream(file) << "x";

  ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
  const std::u8string written = std::filesystem::directory_iterator(folder.path())->path().filename().u8string();
  EXPECT_EQ(std::string(written.begin(), written.end()), name);
}

}  // namespace
}  // namespace platform
