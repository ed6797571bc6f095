#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

namespace platform {

// Open font files, one per file, pixel size and style (TTF_STYLE_BOLD, TTF_STYLE_ITALIC).
// A face of the CJK font costs megabytes, and a text scaled by an animation asks for a new
// pixel size nearly every frame: past kMostOpen faces the ones used longest ago are closed,
// between two layouts (closeUnused), never while a layout holds them. Main thread only.
class FontFaces {
 public:
  static FontFaces& global();
  ~FontFaces();

  // The face, opened on first use; throws PlatformError naming the file when it can't be read.
  TTF_Font* face(const std::filesystem::path& file, int pixelSize, int style);
  void closeUnused();  // down to kMostOpen faces; call when no face handed out is in use
  std::size_t openCount() const { return open_.size(); }

  static constexpr std::size_t kMostOpen = 8;

 private:
  struct Open {
    TTF_Font* font;
    std::uint64_t lastUse;
  };
  FontFaces();
  std::map<std::tuple<std::string, int, int>, Open> open_;
  std::uint64_t uses_ = 0;
};

}  // namespace platform
