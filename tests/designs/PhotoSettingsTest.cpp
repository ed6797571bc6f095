#include <gtest/gtest.h>

#include "platform/io/TempFolder.h"
#include "support/Scenarios.h"

namespace {

// The game program, run twice over one data folder: a setting bought and saved with a
// photo in the first run is still owned in the second, and the design opened from its
// slot comes back with it.
TEST(PhotoSettings, ABoughtSettingIsKeptAndComesBackWithItsDesign) {
  const testing_support::TempFolder root;
  testing_support::skipDailyReward(root / "data");
  EXPECT_EQ(testing_support::runGameProgram("designs", "photo_setting.txt", root / "data", root / "out"), 0);
  EXPECT_EQ(testing_support::runGameProgram("designs", "photo_setting_reopened.txt", root / "data", root / "out"), 0);
}

}  // namespace
