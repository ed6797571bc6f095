#pragma once

#include <SDL.h>

#include <cstddef>
#include <span>
#include <vector>

#include "platform/render/ChangedRegions.h"

namespace platform {

// A nearest-neighbour copy at a size a few pixels off its texture's (a breathing girl, hair
// swaying) is the texture cut into bands of whole rows and columns, each copied one for one:
// every screen pixel takes the source pixel SDL's scaler would pick, but the copy runs on
// SDL's unscaled blitters (several times faster in software) and can be cut by any clip or
// changed rectangle without changing a pixel (SDL's scaler picks other pixels when cut).

// One piece: the texture's `src` copied unscaled to `dst` (viewport pixels).
struct Piece {
  SDL_Rect src;
  SDL_Rect dst;
};

// Copies cut into more pieces than this are left to SDL's scaler.
inline constexpr std::size_t kMostPieces = 96;

// Whether a copy of a `source`-sized texture over `dst` is drawn in pieces.
bool drawnInPieces(SDL_Point source, SDL_Rect dst);

// Appends the pieces of that copy to `out`, left to right in rows of bands, top to bottom.
void appendPieces(SDL_Point source, SDL_Rect dst, std::vector<Piece>& out);

// The pieces of every command of a frame that is drawn in pieces.
class PieceTable {
 public:
  void cut(const std::vector<DrawCommand>& commands);    // for this list, replacing the last one's
  std::span<const Piece> of(std::size_t command) const;  // empty: the command is copied as it is

 private:
  std::vector<Piece> pieces_;
  std::vector<std::size_t> starts_;  // per command, then one past the last: its pieces' range
};

}  // namespace platform
