#include "platform/render/NearestPieces.h"

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

// A run of `length` screen pixels from `to` on that take the source's pixels from `from` on.
struct Band {
  int to, from, length;
};

// The bands of `drawn` screen pixels over `source` texture pixels, as SDL's scaler maps them:
// screen pixel i takes source pixel (inc / 2 + i * inc) >> 16, inc = (source << 16) / drawn.
std::vector<Band> bandsOf(int source, int drawn) {
  std::vector<Band> bands;
  const std::uint32_t inc = (static_cast<std::uint32_t>(source) << 16) / static_cast<std::uint32_t>(drawn);
  std::uint32_t position = inc / 2;
  for (int i = 0; i < drawn; ++i, position += inc) {
    const int from = static_cast<int>(position >> 16);
    if (!bands.empty() && bands.back().from + bands.back().length == from)
      ++bands.back().length;
    else
      bands.push_back({i, from, 1});
  }
  return bands;
}

}  // namespace

// Near its own size, a scaler's copy has a band more for every pixel gained or lost (and one
// more where the rounding of SDL's step falls short).
bool drawnInPieces(SDL_Point source, SDL_Rect dst) {
  if (source.x <= 0 || source.y <= 0 || dst.w <= 0 || dst.h <= 0) return false;
  if (source.x == dst.w && source.y == dst.h) return false;
  const auto bands = [](int a, int b) { return static_cast<std::size_t>(std::abs(a - b)) + 2; };
  // Twice the size or half of it no longer steps by one pixel: the count above would not hold.
  if (2 * dst.w <= source.x || 2 * dst.h <= source.y || dst.w >= 2 * source.x || dst.h >= 2 * source.y) return false;
  return bands(source.x, dst.w) * bands(source.y, dst.h) <= kMostPieces;
}

void appendPieces(SDL_Point source, SDL_Rect dst, std::vector<Piece>& out) {
  const std::vector<Band> columns = bandsOf(source.x, dst.w), rows = bandsOf(source.y, dst.h);
  for (const Band& row : rows)
    for (const Band& column : columns)
      out.push_back({.src = {column.from, row.from, column.length, row.length},
                     .dst = {dst.x + column.to, dst.y + row.to, column.length, row.length}});
}

void PieceTable::cut(const std::vector<DrawCommand>& commands) {
  pieces_.clear();
  starts_.clear();
  for (const DrawCommand& command : commands) {
    starts_.push_back(pieces_.size());
    if (command.texture && command.scaling == SDL_ScaleModeNearest && drawnInPieces(command.source, command.dst))
      appendPieces(command.source, command.dst, pieces_);
  }
  starts_.push_back(pieces_.size());
}

std::span<const Piece> PieceTable::of(std::size_t command) const {
  if (command + 1 >= starts_.size()) return {};
  return std::span<const Piece>(pieces_).subspan(starts_[command], starts_[command + 1] - starts_[command]);
}

}  // namespace platform
