/*
 * Checks that the window, volume and renderer settings survive a save and a load, and that a bad
 * file falls back to defaults with a message in the log. The file tests take a path from
 * freshFile, fill it through write or saveSettings, and compare the whole loaded struct with the
 * expected one. Where messages matter, the log is captured and cleared just before the load, so
 * that only its lines are seen.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/desktop/DesktopSettings.h"
#include "platform/log/Log.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Gives a path only: neither the file nor its mirelle2d folder is made here. The missing-file test
// relies on that, write() makes the folder, and saveSettings has to manage without one.
fs::path freshFile(const std::string& name) {
  return testing_support::freshFolder("settings-" + name) / "mirelle2d" / "settings.json";
}

void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the text is in the file before it
  // is loaded.
  std::ofstream(file) << text;
}

TEST(DesktopSettingsTest, RoundTripsEveryValueThroughAnAtomicWrite) {
  fs::path file = freshFile("roundtrip");
  DesktopSettings settings;
  // x is negative to show that the sign is kept, and 0.5 is exact in binary, so the comparison
  // cannot fail on rounding.
  settings.width = 610, settings.height = 1084, settings.x = -20, settings.y = 40;
  settings.fullScreen = true, settings.volume = 0.5f, settings.renderer = RendererChoice::Software;
  saveSettings(file, settings);
  EXPECT_EQ(loadSettings(file), settings);
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    EXPECT_EQ(entry.path().filename(), "settings.json") << "no temporary file is left behind";
}

TEST(DesktopSettingsTest, AMissingFileGivesTheDefaults) {
  EXPECT_EQ(loadSettings(freshFile("missing")), DesktopSettings{});
}

// A bad file costs only what is bad in it, and says so; the game's own data is elsewhere.
TEST(DesktopSettingsTest, BadFilesAndValuesAreLoggedAndFallBackToTheDefaults) {
  struct Case {
    const char* text;
    const char* logged;
    DesktopSettings expected;
  };
  // A bad width costs the height as well: both files that use these structs give a height of 500,
  // yet the default is expected, while the volume or fullScreen beside it is kept.
  DesktopSettings keptVolume;
  keptVolume.volume = 0.75f;
  DesktopSettings keptFullScreen;
  keptFullScreen.fullScreen = true;
  const Case cases[] = {
      {"{not json", "is not a JSON object", {}},
      {"[1, 2]", "is not a JSON object", {}},
      {R"({"width": 99999999, "height": 500, "volume": 0.75})", "\"width\" must be a whole number", keptVolume},
      {R"({"width": "wide", "height": 500, "fullScreen": true})", "\"width\" must be a whole number", keptFullScreen},
      {R"({"volume": 7})", "\"volume\" must be a number from 0 to 1", {}},
      {R"({"x": 18446744073709551615, "y": 10})", "\"x\" must be a whole number", {}},
      {R"({"fullScreen": "yes"})", "\"fullScreen\" must be true or false", {}},
      {R"({"renderer": "opengl"})", "\"renderer\" must be \"auto\", \"software\" or \"accelerated\"", {}},
      {R"({"renderer": 1})", "\"renderer\" must be", {}},
  };
  for (const Case& c : cases) {
    fs::path file = freshFile("bad");
    write(file, c.text);
    log().setCapture(true);
    log().clearLines();
    EXPECT_EQ(loadSettings(file), c.expected) << c.text;
    bool said = false;
    for (const auto& line : log().lines()) said = said || line.find(c.logged) != std::string::npos;
    EXPECT_TRUE(said) << c.text << " should log " << c.logged;
  }
}

// A value nested 60,000 levels deep crashed the game at every start (the log line quoted it
// whole, and writing it out ran off the stack); a huge value filled the log.
TEST(DesktopSettingsTest, DeepAndHugeValuesAreRefusedWithAShortLogLine) {
  const std::string deep = R"({"volume": )" + std::string(60000, '[') + std::string(60000, ']') + "}";
  // The volume of 0.5 is valid, yet plain defaults are expected: nesting that is too deep refuses
  // the whole file, unlike a single bad value.
  const std::string shallowButDeeperThanASetting = R"({"width": [[[[[[[[[[1]]]]]]]]]], "volume": 0.5})";
  const std::string huge = R"({"volume": ")" + std::string(200000, 'x') + R"("})";
  for (const std::string* text : {&deep, &shallowButDeeperThanASetting, &huge}) {
    fs::path file = freshFile("deep");
    write(file, *text);
    log().setCapture(true);
    log().clearLines();
    EXPECT_EQ(loadSettings(file), DesktopSettings{}) << text->substr(0, 40);
    ASSERT_FALSE(log().lines().empty());
    for (const auto& line : log().lines()) EXPECT_LT(line.size(), 400u) << line.substr(0, 200);
  }
}

TEST(DesktopSettingsTest, HonoursXdgConfigHome) {
  const char* before = std::getenv("XDG_CONFIG_HOME");
  // Copied before setenv, which may invalidate the pointer from getenv; afterwards before only
  // tells whether the variable was set. The environment belongs to the whole process, so it is put
  // back for later tests, and a variable that was unset is removed, not left empty.
  std::string saved = before ? before : "";
  setenv("XDG_CONFIG_HOME", "/tmp/cfg-test", 1);
  EXPECT_EQ(defaultSettingsFile(), fs::path("/tmp/cfg-test/mirelle2d/settings.json"));
  if (before)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace platform
