#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A scene file that cannot be built. The message names the file, the node path and the
// field, so whoever edits the scene knows where to look; nothing of it runs.
class SceneError : public std::runtime_error {
 public:
  SceneError(const std::string& file, const std::string& nodePath, const std::string& field,
             const std::string& message);
};

}  // namespace platform
