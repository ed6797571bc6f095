#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform {

// The sprites packed with the game, by name: the content build's sprites/manifest.json and
// its PNGs, then loose PNGs of the sample folders (a sample sprite is its own canvas).
// Looking up is thread-safe; each name gives the same Sprite every time, so pixels are
// decoded once per process.
class SpriteLibrary {
 public:
  // `spritesFolder` holds manifest.json and the PNGs it names; `looseFolders` hold <name>.png.
  SpriteLibrary(std::filesystem::path spritesFolder, std::vector<std::filesystem::path> looseFolders);

  // The game's library: MIRELLE_CONTENT (environment) or the build's content folder, and the samples.
  static SpriteLibrary& global();

  std::optional<Sprite> find(const std::string& name);  // null when no sprite has that name
  Sprite get(const std::string& name);                  // throws PlatformError naming the sprite
  std::string describeSources() const;                  // where names are looked up, for error messages
  std::vector<std::filesystem::path> manifestFiles();   // the picture file of every sprite in the manifest

 private:
  void readManifest();
  std::optional<Sprite> findLoose(const std::string& name);

  std::filesystem::path spritesFolder_;
  std::vector<std::filesystem::path> looseFolders_;
  std::mutex mutex_;
  bool manifestRead_ = false;
  std::map<std::string, Sprite> sprites_;
  std::vector<std::filesystem::path> manifestFiles_;
};

}  // namespace platform
