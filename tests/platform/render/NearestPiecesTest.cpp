#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/NearestPieces.h"

namespace platform {
namespace {

// A texture whose every pixel has a colour of its own, so that a wrong pick shows.
struct Numbered {
  explicit Numbered(SDL_Renderer* renderer, SDL_Point size)
      : texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y)) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(size.x) * size.y);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | static_cast<Uint32>(i * 2654435761u >> 8);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), size.x * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  }
  ~Numbered() { SDL_DestroyTexture(texture); }
  SDL_Texture* texture;
};

struct Canvas {
  Canvas() : surface(SDL_CreateRGBSurfaceWithFormat(0, 140, 140, 32, SDL_PIXELFORMAT_ARGB8888)) {
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~Canvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  std::vector<Uint32> pixels() {
    SDL_RenderFlush(renderer);
    const auto* first = static_cast<const Uint32*>(surface->pixels);
    return {first, first + static_cast<std::ptrdiff_t>(surface->w) * surface->h};
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer = nullptr;
};

// Drawn in pieces, a copy a few pixels off its texture's size has exactly the pixels of SDL's
// own nearest-neighbour scaling, growing or shrinking either way; and cut by a clip, the
// pixels inside it stay those of the whole copy.
TEST(NearestPiecesTest, PiecesPickThePixelsOfSdlsScalerAndCanBeCut) {
  struct Case {
    SDL_Point source;
    SDL_Rect dst;
  } cases[] = {
      {{100, 100}, {10, 10, 101, 104}},  // a breathing girl
      {{100, 100}, {10, 10, 98, 100}},   // narrower
      {{100, 120}, {3, -5, 100, 117}},   // shorter, partly off the top
      {{57, 31}, {20, 30, 59, 30}},      // wider and shorter
      {{1, 1}, {5, 5, 1, 2}},            // one pixel, twice as tall is too far: SDL's scaler
  };
  const SDL_Rect clip{35, 40, 17, 23};
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.source.x) + "x" + std::to_string(c.source.y) + " to " +
                             std::to_string(c.dst.w) + "x" + std::to_string(c.dst.h);
    Canvas scaled, pieces, cut;
    Numbered a(scaled.renderer, c.source), b(pieces.renderer, c.source), d(cut.renderer, c.source);
    SDL_RenderCopy(scaled.renderer, a.texture, nullptr, &c.dst);
    std::vector<Piece> list;
    if (drawnInPieces(c.source, c.dst)) appendPieces(c.source, c.dst, list);
    EXPECT_EQ(list.empty(), c.source.x == 1) << what;
    for (const Piece& piece : list) {
      EXPECT_TRUE(piece.src.w == piece.dst.w && piece.src.h == piece.dst.h) << what << ": a piece is scaled";
      SDL_RenderCopy(pieces.renderer, b.texture, &piece.src, &piece.dst);
    }
    if (list.empty()) continue;
    EXPECT_EQ(scaled.pixels(), pieces.pixels()) << what;
    SDL_RenderSetClipRect(cut.renderer, &clip);
    for (const Piece& piece : list) SDL_RenderCopy(cut.renderer, d.texture, &piece.src, &piece.dst);
    const std::vector<Uint32> whole = pieces.pixels(), inside = cut.pixels();
    for (int y = clip.y; y < clip.y + clip.h; ++y)
      for (int x = clip.x; x < clip.x + clip.w; ++x)
        ASSERT_EQ(whole[y * 140 + x], inside[y * 140 + x]) << what << " at " << x << "," << y;
  }
}

TEST(NearestPiecesTest, OnlyCopiesNearTheirTexturesSizeAreCut) {
  struct Case {
    const char* what;
    SDL_Point source;
    SDL_Rect dst;
    bool inPieces;
  } cases[] = {
      {"its own size: one plain copy", {300, 600}, {0, 0, 300, 600}, false},
      {"a few pixels taller", {300, 600}, {0, 0, 300, 604}, true},
      {"a few pixels smaller both ways", {300, 600}, {0, 0, 298, 597}, true},
      {"far off: too many pieces", {300, 600}, {0, 0, 330, 660}, false},
      {"twice the size", {10, 10}, {0, 0, 20, 20}, false},
      {"half the size", {10, 10}, {0, 0, 5, 5}, false},
      {"an empty texture", {0, 0}, {0, 0, 3, 3}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(drawnInPieces(c.source, c.dst), c.inPieces) << c.what;
}

}  // namespace
}  // namespace platform
