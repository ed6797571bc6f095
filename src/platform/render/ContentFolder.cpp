/*
 * Picks the content folder afresh on each call; a variable set to empty text counts as unset.
 */
#include "platform/render/ContentFolder.h"

#include <cstdlib>

namespace platform {

std::filesystem::path contentFolder() {
  const char* value = std::getenv("MIRELLE_CONTENT");
  return value && *value ? std::filesystem::path(value) : std::filesystem::path(MIRELLE_CONTENT_DIR);
}

}  // namespace platform
