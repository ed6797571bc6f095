/*
 * Reads the desktop settings from a JSON file and writes them back. loadSettings() starts from the
 * defaults and checks values one at a time, so a bad one costs itself or, for size and position,
 * its pair. WindowLoop loads the settings while it is built and saves them in finish(), where a
 * failed write is only logged.
 */
#include "platform/desktop/DesktopSettings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Error.h"
#include "platform/io/BoundedJson.h"
#include "platform/io/DataFolder.h"
#include "platform/io/UserFolders.h"
#include "platform/log/Excerpt.h"
#include "platform/log/Log.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kLargestWindow = 16384;  // points; larger is a corrupt file, not a real display
// Corners may be negative, since a display can lie left of or above the primary one.
constexpr int kFarthestCorner = 65536;
// Every setting is a plain value; a little room for a hand-edited file's extras.
constexpr int kDeepestSetting = 8;

void complain(const fs::path& file, const std::string& what) {
  warningLog("Settings " + file.string() + ": " + what + "; using the default");
}

// Gives the value only if it is a whole number within low..high. An absent key is silent; a wrong
// type, a fraction or a value out of range is logged, and both cases return nullopt. The cast
// below needs high to be non-negative.
std::optional<int> readInt(const json& doc, const char* key, int low, int high, const fs::path& file) {
  if (!doc.contains(key)) return std::nullopt;
  const json& value = doc[key];
  // Non-negative whole numbers are kept unsigned: a huge one must not wrap round into the range.
  std::optional<long long> whole;
  if (value.is_number_unsigned()) {
    // Compared while still unsigned: 18446744073709551615 converted first would become -1, which
    // passes as a window corner. Here it leaves whole empty and is reported.
    if (value.get<unsigned long long>() <= static_cast<unsigned long long>(high)) whole = value.get<long long>();
  } else if (value.is_number_integer()) {
    // Only negative numbers from a parsed file come this way, and they fit a long long.
    whole = value.get<long long>();
  }
  if (!whole || *whole < low || *whole > high) {
    complain(file, std::string("\"") + key + "\" must be a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high) + ", got " + jsonExcerpt(value));
    return std::nullopt;
  }
  return static_cast<int>(*whole);
}

}  // namespace

fs::path defaultSettingsFile() {
  if (auto folder = xdgFolder("XDG_CONFIG_HOME", ".config")) return *folder / "mirelle2d" / "settings.json";
  debugLog("No home folder (HOME and XDG_CONFIG_HOME unset or relative): the window's settings are not kept");
  // WindowLoop::finish() skips saving when the path is empty.
  return {};
}

DesktopSettings loadSettings(const fs::path& file) {
  DesktopSettings settings;
  std::ifstream in(file);
  // A first run has no file yet, so this is not logged.
  if (!in) return settings;
  std::stringstream text;
  text << in.rdbuf();
  json doc;
  try {
    doc = parseBoundedJson(text.str(), kDeepestSetting);
  } catch (const PlatformError& e) {
    warningLog("Settings " + file.string() + " is not a JSON object (" + e.what() + "); using the defaults");
    return settings;
  }
  // Valid JSON can still be a list or a bare number, which has no keys to look up.
  if (!doc.is_object()) {
    warningLog("Settings " + file.string() + " is not a JSON object; using the defaults");
    return settings;
  }
  settings.width = readInt(doc, "width", 16, kLargestWindow, file);
  settings.height = readInt(doc, "height", 16, kLargestWindow, file);
  // A size counts only as a pair: width 1280 with height 5 drops both, since 5 is below 16 and a
  // width alone can't size a window.
  if (!settings.width || !settings.height) settings.width = settings.height = std::nullopt;
  settings.x = readInt(doc, "x", -kFarthestCorner, kFarthestCorner, file);
  settings.y = readInt(doc, "y", -kFarthestCorner, kFarthestCorner, file);
  // The position follows the same rule, apart from the size, so a bad x still leaves the
  // remembered size in use.
  if (!settings.x || !settings.y) settings.x = settings.y = std::nullopt;
  if (doc.contains("fullScreen")) {
    if (doc["fullScreen"].is_boolean())
      settings.fullScreen = doc["fullScreen"].get<bool>();
    else
      complain(file, "\"fullScreen\" must be true or false");
  }
  if (doc.contains("log")) {
    if (doc["log"].is_boolean())
      settings.log = doc["log"].get<bool>();
    else
      complain(file, "\"log\" must be true or false");
  }
  if (doc.contains("volume")) {
    const json& volume = doc["volume"];
    // The type is tested first because get<double>() throws on a string, and that would escape
    // this function.
    if (volume.is_number() && volume.get<double>() >= 0 && volume.get<double>() <= 1)
      settings.volume = volume.get<float>();
    else
      complain(file, "\"volume\" must be a number from 0 to 1, got " + jsonExcerpt(volume));
  }
  if (doc.contains("renderer")) {
    const json& renderer = doc["renderer"];
    // A value that isn't a string and a name that isn't known both end as nullopt, so one message
    // covers them.
    auto choice = renderer.is_string() ? rendererChoiceNamed(renderer.get<std::string>()) : std::nullopt;
    if (choice)
      settings.renderer = *choice;
    else
      complain(file, "\"renderer\" must be \"auto\", \"software\" or \"accelerated\", got " + renderer.dump());
  }
  return settings;
}

void saveSettings(const fs::path& file, const DesktopSettings& settings) {
  // The document is built afresh, not merged into the old file, so extra keys added by hand are
  // gone after the next save.
  json doc = {
      {"fullScreen", settings.fullScreen}, {"volume", settings.volume}, {"renderer", nameOf(settings.renderer)}};
  // Left out when false, which is what loading assumes for an absent key.
  if (settings.log) doc["log"] = true;
  // Half a pair is not written, as loading would discard it anyway.
  if (settings.width && settings.height) {
    doc["width"] = *settings.width;
    doc["height"] = *settings.height;
  }
  if (settings.x && settings.y) {
    doc["x"] = *settings.x;
    doc["y"] = *settings.y;
  }
  // Creating the folder can fail as well as writing the file. Catching both here lets
  // WindowLoop::finish() go on to shut the engine down.
  try {
    fs::create_directories(file.parent_path());
    DataFolder(file.parent_path()).writeAll(file.filename().string(), doc.dump(2) + "\n");
  } catch (const std::exception& e) {
    warningLog("Settings " + file.string() + " could not be written: " + std::string(e.what()));
  }
}

}  // namespace platform
