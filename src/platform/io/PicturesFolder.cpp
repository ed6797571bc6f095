/*
 * Saves each picture under its title and time without replacing an earlier one; DataFolder does
 * the writing.
 */
#include "platform/io/PicturesFolder.h"

#include <system_error>

#include "platform/Error.h"
#include "platform/io/DataFolder.h"
#include "platform/io/FileNames.h"

namespace platform {

PicturesFolder::PicturesFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path PicturesFolder::keep(const std::string& title, DateTime when,
                                           std::span<const std::uint8_t> png) const {
  std::error_code error;
  // Must come first, as DataFolder's constructor refuses a missing folder.
  std::filesystem::create_directories(folder_, error);
  if (error) throw PlatformError("Can't make the pictures folder " + folder_.string() + ": " + error.message());
  const DataFolder files(folder_, FileAccess::kShared);  // the user's own pictures, to share
  // fileNameSafe leaves inner dots alone: "Wait..." still holds ".." here and becomes "Wait__."
  // below.
  std::string base = fileNameSafe(title + " " + formatPattern(when, "yyyy-MM-dd HH.mm.ss"));
  // The data folder's names never hold "..", even where it could not lead anywhere.
  for (auto at = base.find(".."); at != std::string::npos; at = base.find("..")) base.replace(at, 2, "__");
  // The first free name wins: a second picture with the same title and second gets " 2" before
  // ".png".
  for (int n = 1;; ++n) {
    const std::string name = base + (n == 1 ? "" : ' ' + std::to_string(n)) + ".png";
    if (files.exists(name)) continue;
    files.writeAll(name, png);
    return files.filePath(name);
  }
}

}  // namespace platform
