#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

namespace platform {

// Open font files, one per file, pixel size and style (TTF_STYLE_BOLD, TTF_STYLE_ITALIC),
// kept open for the life of the process. Main thread only.
class FontFaces {
 public:
  static FontFaces& global();
  ~FontFaces();

  // The face, opened on first use; throws PlatformError naming the file when it can't be read.
  TTF_Font* face(const std::filesystem::path& file, int pixelSize, int style);

 private:
  FontFaces();
  std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;
};

}  // namespace platform
