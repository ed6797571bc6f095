/*
 * Resolves base folders from environment variables, with HOME as second choice, and touches
 * nothing on disk.
 */
#include "platform/io/UserFolders.h"

#include <cstdlib>

namespace platform {

std::optional<std::filesystem::path> userFolder(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !*value) return std::nullopt;
  std::filesystem::path folder(value);
  if (!folder.is_absolute()) return std::nullopt;
  return folder;
}

std::optional<std::filesystem::path> xdgFolder(const char* variable, const char* homeRelative) {
  if (auto folder = userFolder(variable)) return folder;
  // HOME passes the same checks, so a relative HOME gives no folder either.
  if (auto home = userFolder("HOME")) return *home / homeRelative;
  return std::nullopt;
}

}  // namespace platform
