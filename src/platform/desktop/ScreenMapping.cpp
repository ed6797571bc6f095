/*
 * Fits the game's screen into the window's pixels and converts window points to positions on it.
 */
#include "platform/desktop/ScreenMapping.h"

#include <algorithm>
#include <cmath>

namespace platform {

Vec2 ScreenMapping::toScreen(float windowX, float windowY) const {
  float sx = window.x > 0 ? static_cast<float>(output.x) / window.x : 1;
  float sy = window.y > 0 ? static_cast<float>(output.y) / window.y : 1;
  float px = windowX * sx - viewport.x;
  float py = windowY * sy - viewport.y;
  // Window y grows downwards, so it is subtracted from the viewport's height. Points on the bars
  // fall outside the screen and are not clamped.
  return {px, viewport.h - py};
}

SDL_Rect letterbox(SDL_Point output, int aspectWidth, int aspectHeight) {
  if (output.x <= 0 || output.y <= 0 || aspectWidth <= 0 || aspectHeight <= 0) return {0, 0, output.x, output.y};
  double scale = std::min(static_cast<double>(output.x) / aspectWidth, static_cast<double>(output.y) / aspectHeight);
  // The small addition keeps a product like 999.9999999 from flooring to 999. For 540:960 in
  // 1000x1000, the result is 562x1000 at x 219.
  int w = std::max(1, static_cast<int>(std::floor(aspectWidth * scale + 1e-6)));
  int h = std::max(1, static_cast<int>(std::floor(aspectHeight * scale + 1e-6)));
  return {(output.x - w) / 2, (output.y - h) / 2, w, h};
}

}  // namespace platform
