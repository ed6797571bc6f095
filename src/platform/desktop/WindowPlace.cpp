/*
 * Fits a remembered window box to the displays by comparing areas. overlap ranks the displays,
 * clampStart slides the box along each axis, and a second overlap test on the moved box decides
 * between keeping it and falling back to centredOn.
 */
#include "platform/desktop/WindowPlace.h"

#include <algorithm>

namespace platform {

namespace {

long long overlap(const DesktopBox& a, const DesktopBox& b) {
  long long w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  long long h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// The nearest start in [low, low + room - size]; the low end when the size does not fit.
int clampStart(int start, int size, int low, int room) { return std::max(low, std::min(start, low + room - size)); }

DesktopBox centredOn(const DesktopBox& display, int w, int h) {
  // A 1000 x 2000 box on a 1920 x 1000 display scales by 0.5 to 500 x 1000 and starts 710 in from
  // the left. w and h must be above zero, which placeWindow checks first.
  double scale = std::min({1.0, static_cast<double>(display.w) / w, static_cast<double>(display.h) / h});
  int fitW = std::max(1, static_cast<int>(w * scale)), fitH = std::max(1, static_cast<int>(h * scale));
  return {display.x + (display.w - fitW) / 2, display.y + (display.h - fitH) / 2, fitW, fitH};
}

}  // namespace

DesktopBox placeWindow(const DesktopBox& remembered, std::span<const DesktopBox> displays) {
  if (displays.empty() || remembered.w <= 0 || remembered.h <= 0) return remembered;
  // On a tie the earlier display wins, so the primary is preferred.
  auto best = std::max_element(displays.begin(), displays.end(), [&](const DesktopBox& a, const DesktopBox& b) {
    return overlap(remembered, a) < overlap(remembered, b);
  });
  if (overlap(remembered, *best) > 0) {
    DesktopBox moved = remembered;
    moved.x = clampStart(remembered.x, remembered.w, best->x, best->w);
    moved.y = clampStart(remembered.y, remembered.h, best->y, best->h);
    if (2 * overlap(moved, *best) > static_cast<long long>(moved.w) * moved.h) return moved;
  }
  return centredOn(displays.front(), remembered.w, remembered.h);
}

}  // namespace platform
