#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

class Engine;

// Files the player hands to the game from outside it: paths given on the command line and
// files dropped on the window. They wait, in the order they came, until the game takes them
// at a moment it can act on them.
class OpenedFiles {
 public:
  static constexpr std::size_t kMaxWaiting = 16;  // more dropped at once are let go, logged

  void add(std::filesystem::path file);
  std::optional<std::filesystem::path> take();  // the oldest waiting file, or none
  bool empty() const { return waiting_.empty(); }

 private:
  std::deque<std::filesystem::path> waiting_;
};

// The engine's opened files, made on first use.
OpenedFiles& openedFiles(Engine& engine);

// The whole of a file from outside the data folder, which may be anything: only a regular
// file of at most `maxBytes` is read. Throws PlatformError saying what is wrong.
std::vector<std::uint8_t> readOutsideFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace platform
