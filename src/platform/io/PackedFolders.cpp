/*
 * Locates the folders shipped with the game: an environment variable wins, otherwise the share
 * folder is found from the program's own path. The variable is read at each call and its value
 * used as it stands, while the share folder is searched for once and remembered, even when none
 * was found.
 */
#include "platform/io/PackedFolders.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <system_error>

#include "platform/Error.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kShareName = "mirelle2d";

// SDL's string must be released with SDL_free; a null one gives an empty path.
fs::path programFolder() {
  std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
  return base ? fs::path(base.get()) : fs::path();
}

fs::path fromEnvironmentOr(const char* variable, const char* subfolder) {
  const char* value = std::getenv(variable);
  if (value && *value) return fs::path(value);
  fs::path share = installedDataFolder();
  if (share.empty()) {
    throw PlatformError(std::string("can't find the game's ") + subfolder + " folder: no share/" + kShareName +
                        " beside the program or in ../share; install the game or set " + variable);
  }
  return share / subfolder;
}

}  // namespace

fs::path installedDataFolder() {
  static const fs::path found = [] {
    fs::path program = programFolder();
    if (program.empty()) return fs::path();
    std::error_code error;
    for (const fs::path& candidate : {program / ".." / "share" / kShareName, program / "share" / kShareName}) {
      // A candidate counts only if it holds an assets folder; weakly_canonical then resolves the
      // "..".
      if (fs::is_directory(candidate / "assets", error)) return fs::weakly_canonical(candidate, error);
    }
    return fs::path();
  }();
  return found;
}

fs::path contentFolder() { return fromEnvironmentOr("MIRELLE_CONTENT", "content"); }

fs::path assetsFolder() { return fromEnvironmentOr("MIRELLE_ASSETS", "assets"); }

}  // namespace platform
