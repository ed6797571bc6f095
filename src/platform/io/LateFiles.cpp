/*
 * Tracks files as normalised path strings in three sets under one mutex. A request is recorded
 * under the lock, but the fetcher is called after it is released, because arrived() takes the same
 * mutex. Once in there_, a file stays there and the disk is not asked again.
 */
#include "platform/io/LateFiles.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

bool isInside(const fs::path& file, const fs::path& folder) {
  // Compares whole path components, so "/a/bc" is not inside "/a/b"; nor is the folder inside
  // itself.
  auto [end, at] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
  return end == folder.end() && at != file.end();
}

}  // namespace

LateFiles& LateFiles::global() {
  static LateFiles files;
  return files;
}

void LateFiles::addFolder(const fs::path& folder, Fetcher fetch) {
  std::lock_guard lock(mutex_);
  folders_.push_back({folder.lexically_normal(), std::move(fetch)});
  any_ = true;
}

const LateFiles::Folder* LateFiles::folderOf(const fs::path& file) const {
  for (const Folder& folder : folders_)
    if (isInside(file, folder.path)) return &folder;
  return nullptr;
}

bool LateFiles::waitingFor(const fs::path& path) {
  // Without late folders this skips the path work and the lock.
  if (!any_) return false;
  const fs::path file = path.lexically_normal();
  const std::string key = file.string();
  Fetcher fetch;
  {
    std::lock_guard lock(mutex_);
    if (there_.contains(key) || needed_.contains(key)) return !there_.contains(key);
    const Folder* folder = folderOf(file);
    if (!folder) return false;
    std::error_code error;
    if (fs::is_regular_file(file, error)) {
      there_.insert(key);
      asked_.erase(key);
      return false;
    }
    needed_.insert(key);
    // A file already asked for in the background is asked for again here, now as soon, so a
    // fetcher may get it twice.
    asked_.insert(key);
    fetch = folder->fetch;
  }
  // Outside the lock: a fetcher may report the arrival at once.
  fetch(file, true);
  std::lock_guard lock(mutex_);
  // False already if the fetcher reported the arrival during the call.
  return !there_.contains(key);
}

void LateFiles::arrived(const fs::path& path) {
  const std::string key = path.lexically_normal().string();
  std::lock_guard lock(mutex_);
  // Takes the report as given, without checking the disk.
  there_.insert(key);
  needed_.erase(key);
  asked_.erase(key);
}

void LateFiles::fetchInBackground(const std::vector<fs::path>& files) {
  std::vector<std::pair<Fetcher, fs::path>> asks;
  {
    std::lock_guard lock(mutex_);
    for (const fs::path& path : files) {
      const fs::path file = path.lexically_normal();
      const std::string key = file.string();
      const Folder* folder = folderOf(file);
      if (!folder || there_.contains(key) || asked_.contains(key)) continue;
      std::error_code error;
      if (fs::is_regular_file(file, error)) {
        there_.insert(key);
        continue;
      }
      asked_.insert(key);
      asks.emplace_back(folder->fetch, file);
    }
  }
  for (auto& [fetch, file] : asks) fetch(file, false);
}

std::size_t LateFiles::waiting() const {
  std::lock_guard lock(mutex_);
  return needed_.size();
}

}  // namespace platform
