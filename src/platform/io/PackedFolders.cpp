#include "platform/io/PackedFolders.h"

#include <cstdlib>

namespace platform {

namespace {

std::filesystem::path setting(const char* variable, const char* builtIn) {
  const char* value = std::getenv(variable);
  return value && *value ? std::filesystem::path(value) : std::filesystem::path(builtIn);
}

}  // namespace

std::filesystem::path contentFolder() { return setting("MIRELLE_CONTENT", MIRELLE_CONTENT_DIR); }

std::filesystem::path assetsFolder() { return setting("MIRELLE_ASSETS", MIRELLE_ASSETS_DIR); }

}  // namespace platform
