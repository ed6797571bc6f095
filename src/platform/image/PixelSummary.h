#pragma once

#include <array>
#include <cstdint>

#include "platform/image/Picture.h"

namespace platform {

// What drawing a picture needs to know of all its pixels: found once, where the picture is
// decoded (off the main thread in a scene's load), instead of by a pass over every pixel
// at its first draw.
struct PixelSummary {
  bool opaque = false;                   // every pixel fully opaque
  bool oneColour = false;                // every pixel the same (a black screen, a plain fade)
  std::array<std::uint8_t, 4> colour{};  // that colour, RGBA, when oneColour
};

PixelSummary summarize(const Picture& picture);  // an empty picture is neither

}  // namespace platform
