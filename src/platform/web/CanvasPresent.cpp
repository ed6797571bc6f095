#include "platform/web/CanvasPresent.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>

// The canvas's 2D context takes the rectangles from a picture laid over the framebuffer's
// bytes (its channel order, XBGR, is the canvas's RGBA), made again when the framebuffer or
// the memory under it changed. Sizing a canvas clears it, even to the size it has (SDL does
// that on the page's resize events, and tells nobody when the size stayed): the context's
// line width, which a clear sets back, marks a canvas that still holds the frame before;
// else the whole framebuffer is put, which always holds the whole frame.
// (Comparisons are written != : clang-format and the preprocessor split !== in two.)
EM_JS(void, mirellePutPixels, (const void* pixels, int width, int height, const SDL_Rect* rects, int count), {
  var canvas = Module['canvas'];
  var put = Module.mirelleCanvas;
  if (!put || put.canvas != canvas) put = Module.mirelleCanvas = {canvas : canvas, context : canvas.getContext('2d')};
  if (!put.image || put.buffer != HEAPU8.buffer || put.pixels != pixels || put.image.width != width ||
      put.image.height != height) {
    put.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
    put.buffer = HEAPU8.buffer;
    put.pixels = pixels;
  }
  var kKept = 7.25;
  if (put.context.lineWidth != kKept) {
    put.context.putImageData(put.image, 0, 0);
    put.context.lineWidth = kKept;
    return;
  }
  for (var i = 0; i < count; i++) {
    var r = (rects >> 2) + 4 * i;
    put.context.putImageData(put.image, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]);
  }
});

EM_JS(int, mirelleCanvasWidth, (), { return Module['canvas'].width; });
EM_JS(int, mirelleCanvasHeight, (), { return Module['canvas'].height; });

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

SDL_Point canvasPixelSize() { return {mirelleCanvasWidth(), mirelleCanvasHeight()}; }

void presentToCanvas(SDL_Surface& surface, const std::vector<SDL_Rect>* drawn) {
  if (surface.format->BytesPerPixel != 4) return;
  const SDL_Rect whole{0, 0, surface.w, surface.h};
  std::vector<SDL_Rect> rects;
  for (const SDL_Rect& r : drawn ? *drawn : std::vector<SDL_Rect>{whole}) {
    SDL_Rect within{0, 0, 0, 0};
    if (SDL_IntersectRect(&r, &whole, &within)) rects.push_back(within);
  }
  // Every pixel outside `rects` was made opaque when it was last shown.
  for (const SDL_Rect& r : rects) makeOpaque(surface, r);
  mirellePutPixels(surface.pixels, surface.w, surface.h, rects.data(), static_cast<int>(rects.size()));
}

}  // namespace platform
