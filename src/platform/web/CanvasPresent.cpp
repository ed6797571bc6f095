#include "platform/web/CanvasPresent.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>

// The canvas's 2D context takes the rectangles from a picture laid over the framebuffer's
// bytes (its channel order, XBGR, is the canvas's RGBA), made again when the framebuffer or
// the memory under it changed.
EM_JS(void, mirellePutPixels, (const void* pixels, int width, int height, const int* rects, int count), {
  var canvas = Module['canvas'];
  var put = Module.mirelleCanvas;
  if (!put || put.canvas != = canvas) put = Module.mirelleCanvas = {canvas : canvas, context : canvas.getContext('2d')};
  if (!put.image || put.buffer != = HEAPU8.buffer || put.pixels != = pixels || put.image.width !=
      = width || put.image.height != = height) {
    put.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
    put.buffer = HEAPU8.buffer;
    put.pixels = pixels;
  }
  for (var i = 0; i < count; i++) {
    var r = (rects >> 2) + 4 * i;
    put.context.putImageData(put.image, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]);
  }
});

namespace platform {

namespace {

// SDL's blitters leave the unused byte of an XBGR pixel as they like; the canvas reads it as alpha.
void makeOpaque(SDL_Surface& surface, const SDL_Rect& r) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * surface.pitch);
    for (int x = r.x; x < r.x + r.w; ++x) row[x] |= 0xFF000000u;
  }
}

}  // namespace

void presentToCanvas(SDL_Window* window, const std::vector<SDL_Rect>* drawn) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface || surface->format->BytesPerPixel != 4) return;
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  std::vector<SDL_Rect> rects;
  for (const SDL_Rect& r : drawn ? *drawn : std::vector<SDL_Rect>{whole}) {
    SDL_Rect within{0, 0, 0, 0};
    if (SDL_IntersectRect(&r, &whole, &within)) rects.push_back(within);
  }
  for (const SDL_Rect& r : rects) makeOpaque(*surface, r);
  if (!rects.empty())
    mirellePutPixels(surface->pixels, surface->w, surface->h, &rects.front().x, static_cast<int>(rects.size()));
}

}  // namespace platform
