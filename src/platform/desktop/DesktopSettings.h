#pragma once

#include <filesystem>
#include <optional>

#include "platform/render/WindowRenderer.h"

namespace platform {

// What the desktop game remembers between runs, in XDG_CONFIG_HOME/mirelle2d/settings.json.
// The game's progress is not here (that is the data folder): losing this file costs a window size.
struct DesktopSettings {
  std::optional<int> width, height;  // the window's size in points, when it was not full screen
  std::optional<int> x, y;           // and its position
  bool fullScreen = false;
  float volume = 1;                                     // over every sound, 0..1; muting in the game is apart from it
  RendererChoice renderer = RendererChoice::Automatic;  // "auto", "software" or "accelerated"
  bool log = false;  // the debug log to stderr too, as --log asks (it always goes to the log file)

  bool operator==(const DesktopSettings&) const = default;
};

// $XDG_CONFIG_HOME/mirelle2d/settings.json, else ~/.config/mirelle2d/settings.json; empty
// (logged) without a home folder: the settings are then not kept.
std::filesystem::path defaultSettingsFile();

// A missing file gives the defaults. A file that cannot be read as settings is logged with what
// is wrong and gives the defaults; a single value out of range is logged and left at its default.
DesktopSettings loadSettings(const std::filesystem::path& file);

// Writes atomically (the old file stays whole if the write fails); a failure is logged, not thrown.
void saveSettings(const std::filesystem::path& file, const DesktopSettings& settings);

}  // namespace platform
