#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/time/DateTime.h"

namespace platform {

// The folder where the player's own pictures go: the desktop's pictures folder, or a folder
// of the run's own in headless runs and tests. Each picture gets a new file, written
// atomically, named by its title and the time; nothing there is ever replaced. The files are
// readable as the user's umask allows (0644 by default), to be shared.
class PicturesFolder {
 public:
  explicit PicturesFolder(std::filesystem::path folder);

  // Writes `png` as "<title> <yyyy-MM-dd HH.mm.ss>.png" (" 2", " 3"... for a second one in the
  // same second), the title made one harmless file name. Returns the file's full path; throws
  // PlatformError (the folder cannot be made, the disk is full...).
  std::filesystem::path keep(const std::string& title, DateTime when, std::span<const std::uint8_t> png) const;
  const std::filesystem::path& path() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace platform
