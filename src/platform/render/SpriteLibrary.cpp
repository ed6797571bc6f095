/*
 * Finds sprites by name, reading the manifest on the first lookup and keeping what it finds in one
 * map. A name is tried in that map first, so a manifest sprite wins over a loose PNG of the same
 * name. The public calls that touch the map or the file list take the mutex, and the private
 * helpers rely on their caller holding it.
 */
#include "platform/render/SpriteLibrary.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Error.h"
#include "platform/io/PackedFolders.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

Vec2 pair(const nlohmann::json& j, const char* field, const std::string& sprite) {
  if (!j.contains(field) || !j[field].is_array() || j[field].size() != 2)
    throw PlatformError("Sprite manifest: '" + sprite + "' needs \"" + field + "\": [x, y]; rebuild the content");
  return {j[field][0].get<float>(), j[field][1].get<float>()};
}

// The width and height from a PNG's header, without decoding it.
std::optional<Vec2> pngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  // A file that is missing or shorter than 24 bytes gives no size, which findLoose() takes as "not
  // here".
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  auto word = [&](int at) {
    // PNG stores sizes with the high byte first: bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
    return static_cast<float>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
  };
  return Vec2{word(16), word(20)};
}

}  // namespace

SpriteLibrary::SpriteLibrary(fs::path spritesFolder, std::vector<fs::path> looseFolders)
    : spritesFolder_(std::move(spritesFolder)), looseFolders_(std::move(looseFolders)) {}

SpriteLibrary& SpriteLibrary::global() {
  static SpriteLibrary library(contentFolder() / "sprites", {assetsFolder() / "samples"});
  return library;
}

void SpriteLibrary::readManifest() {
  fs::path file = spritesFolder_ / "manifest.json";
  std::ifstream in(file);
  // Without a content build only the loose sample sprites exist.
  manifestRead_ = !in;
  if (!in) return;
  nlohmann::json manifest;
  try {
    manifest = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    throw PlatformError("Sprite manifest " + file.string() + " is not valid JSON (" + e.what() +
                        "); rebuild the content");
  }
  for (const auto& [name, entry] : manifest.at("sprites").items()) {
    SpriteLayout layout{pair(entry, "canvas", name), pair(entry, "offset", name), pair(entry, "size", name)};
    // An entry without "file" uses its own name, so "hero" reads hero.png.
    fs::path picture = spritesFolder_ / entry.value("file", name + ".png");
    sprites_.emplace(name, Sprite::fromFile(name, picture, layout));
    // Moved only now, because fromFile() above still needs the path.
    manifestFiles_.push_back(std::move(picture));
  }
  // Set last, so a manifest that throws is read again at the next lookup.
  manifestRead_ = true;
}

std::optional<Sprite> SpriteLibrary::findLoose(const std::string& name) {
  // Refused before a path is built from the name; manifest names may hold a slash, since find()
  // matches them earlier.
  if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) return std::nullopt;
  for (const auto& folder : looseFolders_) {
    fs::path file = folder / (name + ".png");
    auto size = pngSize(file);
    // The first folder with a readable header wins. A miss is not remembered, so a file added
    // later can be found.
    if (!size) continue;
    Sprite sprite = Sprite::fromFile(name, file, {*size, {0, 0}, *size});
    sprites_.emplace(name, sprite);
    return sprite;
  }
  return std::nullopt;
}

std::optional<Sprite> SpriteLibrary::find(const std::string& name) {
  std::lock_guard lock(mutex_);
  if (!manifestRead_) readManifest();
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  return findLoose(name);
}

Sprite SpriteLibrary::get(const std::string& name) {
  // No lock here: find() takes the mutex, which is not recursive.
  auto sprite = find(name);
  if (!sprite) throw PlatformError("Unknown sprite '" + name + "': no such name in " + describeSources());
  return *sprite;
}

std::vector<fs::path> SpriteLibrary::manifestFiles() {
  std::lock_guard lock(mutex_);
  if (!manifestRead_) readManifest();
  return manifestFiles_;
}

std::string SpriteLibrary::describeSources() const {
  std::string text = (spritesFolder_ / "manifest.json").string();
  for (const auto& folder : looseFolders_) text += " or " + folder.string();
  return text;
}

}  // namespace platform
