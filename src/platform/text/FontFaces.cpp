/*
 * Keeps SDL_ttf fonts open between requests, stamping each with a rising use counter that
 * closeUnused() compares to pick what to close.
 */
#include "platform/text/FontFaces.h"

#include <algorithm>

#include "platform/Error.h"

namespace platform {

FontFaces& FontFaces::global() {
  static FontFaces faces;
  return faces;
}

FontFaces::FontFaces() {
  if (!TTF_WasInit() && TTF_Init() != 0) throw PlatformError(std::string("Can't start SDL_ttf: ") + TTF_GetError());
}

FontFaces::~FontFaces() {
  // Fonts must be closed while SDL_ttf is still running, so before TTF_Quit().
  for (auto& [key, open] : open_) TTF_CloseFont(open.font);
  TTF_Quit();
}

TTF_Font* FontFaces::face(const std::filesystem::path& file, int pixelSize, int style) {
  auto key = std::make_tuple(file.string(), pixelSize, style);
  if (auto it = open_.find(key); it != open_.end()) {
    it->second.lastUse = ++uses_;
    return it->second.font;
  }
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font)
    throw PlatformError("Can't open font file " + file.string() + ": " + TTF_GetError() + "; rebuild the content");
  // Style is set on the shared handle, so it is part of the key: bold and plain text never restyle
  // each other's font.
  TTF_SetFontStyle(font, style);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  open_.emplace(key, Open{font, ++uses_});
  return font;
}

void FontFaces::closeUnused() {
  // With 10 fonts open, the two with the lowest stamps go, and pointers face() returned for them
  // dangle.
  while (open_.size() > kMostOpen) {
    auto oldest = std::min_element(open_.begin(), open_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    TTF_CloseFont(oldest->second.font);
    open_.erase(oldest);
  }
}

}  // namespace platform
