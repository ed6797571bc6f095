#pragma once

#include "platform/image/Picture.h"

namespace platform {

// Bilinear resize to width x height (each at least 1; throws PlatformError otherwise).
// Pixel centres are matched, so an unchanged size gives the same picture; channels,
// alpha included, are interpolated independently and rounded to the nearest value.
Picture resizeBilinear(const Picture& picture, int width, int height);

}  // namespace platform
