#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Who may read the files a folder writes.
enum class FileAccess {
  kOwner,   // the owner only (0600): the game's own data
  kShared,  // as the user's umask allows (0644 by default): pictures the user keeps and shares
};

// The files of the persistent data folder (saves, thumbnails, the captured picture).
// Names are plain file names directly in the folder; any other name throws PlatformError.
class DataFolder {
 public:
  // The folder must exist; `access` is given to every file writeAll writes.
  explicit DataFolder(std::filesystem::path folder, FileAccess access = FileAccess::kOwner);

  bool exists(const std::string& name) const;                        // a regular file of that name
  std::vector<std::uint8_t> readAll(const std::string& name) const;  // throws naming the file when missing
  // Replaces the file atomically (temporary file, fsync, rename, fsync of the folder): after a
  // crash or a failed write (full disk) the file is either the old one or the new one, whole.
  void writeAll(const std::string& name, std::span<const std::uint8_t> bytes) const;
  void writeAll(const std::string& name, std::string_view text) const;  // the same, for text
  void remove(const std::string& name) const;                           // a missing file is no error
  // Removes the temporary files writeAll leaves when the process is killed mid-write; run at
  // start, while nothing writes. Returns how many were removed; other files are never touched.
  int removeStaleTemporaries() const;
  std::vector<std::string> list() const;                          // file names, sorted
  std::filesystem::path filePath(const std::string& name) const;  // full path of a checked name
  const std::filesystem::path& path() const { return folder_; }   // the folder itself

 private:
  std::filesystem::path folder_;
  FileAccess access_;
};

// The data folder to use: `option` if given, else (on a phone) SDL's internal storage path,
// else $MIRELLE_DATA_DIR, else $XDG_DATA_HOME/mirelle2d, else $HOME/.local/share/mirelle2d
// (relative XDG_DATA_HOME and HOME are ignored).
// Created when missing; throws PlatformError when it cannot be.
std::filesystem::path resolveDataFolder(const std::optional<std::string>& option);

}  // namespace platform
