#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/ResourceRequest.h"

namespace platform {

// The resources packed with the game, looked up in an ordered list of root folders (the
// first root holding a file wins). Text resources are named by path without extension
// ("XML/Language/Language_eng") and live at <root>/resources/<path>.xml, .txt or .json.
// Paths that are absolute or contain ".." throw PlatformError.
class Resources {
 public:
  explicit Resources(std::vector<std::filesystem::path> roots);  // searched in this order

  std::optional<std::string> loadText(const std::string& path) const;                // nullopt when absent
  std::vector<std::uint8_t> loadBytes(const std::string& relativeFile) const;        // throws when absent
  std::optional<std::filesystem::path> find(const std::string& relativeFile) const;  // full path of a file
  std::shared_ptr<ResourceRequest> loadTextAsync(const std::string& path) const;     // loadText on a worker

 private:
  std::vector<std::filesystem::path> roots_;
};

}  // namespace platform
