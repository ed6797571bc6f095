/*
 * Opens SDL_ttf fonts on demand and caches them by path, size and style. The cache owns them, so
 * callers must not close what face returns.
 */
#include "platform/text/FontFaces.h"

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
  // Fonts must be closed while SDL_ttf is still running.
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* FontFaces::face(const std::filesystem::path& file, int pixelSize, int style) {
  // Style belongs to the key because it is set on the font object itself.
  auto key = std::make_tuple(file.string(), pixelSize, style);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font)
    throw PlatformError("Can't open font file " + file.string() + ": " + TTF_GetError() + "; rebuild the content");
  TTF_SetFontStyle(font, style);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  open_.emplace(key, font);
  return font;
}

}  // namespace platform
