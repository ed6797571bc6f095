/*
 * Resolves font names to Font handles. The first lookup reads the list, from fonts.json if it
 * opens and otherwise from system paths, and appends the fallback faces to every other font; later
 * lookups use the stored result. One mutex covers both the reading and the lookup.
 */
#include "platform/text/FontLibrary.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/Error.h"
#include "platform/io/PackedFolders.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Stand-ins from the distribution's font packages, for runs without a content build.
const std::map<std::string, std::vector<fs::path>>& systemFonts() {
  static const std::map<std::string, std::vector<fs::path>> fonts = {
      {"regular", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}},
      {"fallback",
       {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"}},
      {"korean",
       {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"}},
  };
  return fonts;
}

// Keeps the order and drops missing files, so a font may end up with no faces at all.
std::vector<fs::path> existing(const std::vector<fs::path>& files) {
  std::vector<fs::path> out;
  for (const auto& f : files)
    if (fs::exists(f)) out.push_back(f);
  return out;
}

}  // namespace

FontLibrary::FontLibrary(fs::path fontsFolder) : folder_(std::move(fontsFolder)) {}

FontLibrary& FontLibrary::global() {
  static FontLibrary library(contentFolder() / "fonts");
  return library;
}

void FontLibrary::read() {
  std::map<std::string, std::vector<fs::path>> faces;
  fs::path file = folder_ / "fonts.json";
  std::ifstream in(file);
  if (in) {
    try {
      nlohmann::json list = nlohmann::json::parse(in);
      for (const auto& [name, files] : list.items())
        for (const auto& f : files) faces[name].push_back(folder_ / f.get<std::string>());
    } catch (const nlohmann::json::exception& e) {
      throw PlatformError("Font list " + file.string() + " is not {\"name\": [files]} (" + e.what() +
                          "); rebuild the content");
    }
  } else {
    for (const auto& [name, files] : systemFonts()) faces[name] = existing(files);
  }
  // Indexing creates an empty fallback entry if the list has none, so that name is always found.
  // The reference stays valid because map entries do not move.
  const auto& fallback = faces["fallback"];
  for (auto& [name, files] : faces) {
    // With regular [A] and fallback [B, C], regular becomes [A, B, C]. Fallback is skipped, as a
    // vector cannot insert a range of itself.
    if (name != "fallback") files.insert(files.end(), fallback.begin(), fallback.end());
    fonts_.emplace(name, Font(name, files));
  }
  // Set last: if parsing throws, the next lookup reads the file again.
  read_ = true;
}

std::optional<Font> FontLibrary::find(const std::string& name) {
  std::lock_guard lock(mutex_);
  if (!read_) read();
  auto it = fonts_.find(name);
  if (it == fonts_.end()) return std::nullopt;
  return it->second;
}

Font FontLibrary::get(const std::string& name) {
  auto font = find(name);
  if (!font)
    throw PlatformError("Unknown font '" + name + "': " + (folder_ / "fonts.json").string() + " does not name it");
  return *font;
}

}  // namespace platform
