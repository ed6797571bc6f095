#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace platform {

// Files of the content that may come after the game has started: the browser build fetches
// the sprites the first screen does not show while the game runs. A file in a late folder
// that is not there yet is asked for once, the first time something needs it, and counts
// as waiting until its fetcher reports it arrived; what needs it meanwhile does without
// (a sprite draws nothing). Without late folders (the desktop, the phone, the tests'
// default) every file is simply there or missing. Thread-safe.
class LateFiles {
 public:
  // Starts bringing `file` (absolute path in the folder): `soon` when something waits for
  // it, else in the background behind those.
  using Fetcher = std::function<void(const std::filesystem::path& file, bool soon)>;

  static LateFiles& global();

  // Files under `folder` may arrive later, each brought by `fetch`.
  void addFolder(const std::filesystem::path& folder, Fetcher fetch);
  // True while `file` is in a late folder and has not arrived; asks for it the first time.
  bool waitingFor(const std::filesystem::path& file);
  void arrived(const std::filesystem::path& file);  // the fetcher's report: the file is there now
  // Asks in the background for every file of `files` not there or asked for yet.
  void fetchInBackground(const std::vector<std::filesystem::path>& files);
  std::size_t waiting() const;  // files asked for because something needs them, not arrived yet
  bool any() const { return any_; }

 private:
  struct Folder {
    std::filesystem::path path;
    Fetcher fetch;
  };
  const Folder* folderOf(const std::filesystem::path& file) const;
  void ask(const Folder& folder, const std::filesystem::path& file, bool soon);  // mutex held

  mutable std::mutex mutex_;
  std::atomic<bool> any_{false};
  std::vector<Folder> folders_;
  std::unordered_set<std::string> there_;   // arrived, or there from the start
  std::unordered_set<std::string> needed_;  // asked for soon, not arrived
  std::unordered_set<std::string> asked_;   // asked for at all, not arrived
};

}  // namespace platform
