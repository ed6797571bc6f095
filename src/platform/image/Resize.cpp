#include "platform/image/Resize.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Error.h"

namespace platform {

namespace {

// Where a target pixel's centre falls in the source: the two neighbours and the weight of
// the second, clamped at the edges.
struct Sample {
  int low;
  int high;
  float weight;
};

Sample sampleAt(int target, int targetSize, int sourceSize) {
  const float position = (target + 0.5f) * sourceSize / targetSize - 0.5f;
  const float clamped = std::clamp(position, 0.0f, float(sourceSize - 1));
  const int low = static_cast<int>(clamped);
  return {low, std::min(low + 1, sourceSize - 1), clamped - low};
}

// Values are 0..255 and the weight 0..1, where std::lerp's care for extremes buys nothing.
float mix(float a, float b, float weight) { return a + (b - a) * weight; }

}  // namespace

Picture resizeBilinear(const Picture& picture, int width, int height) {
  if (width < 1 || height < 1 || picture.width < 1 || picture.height < 1) {
    throw PlatformError("cannot resize a " + std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                        " picture to " + std::to_string(width) + "x" + std::to_string(height) +
                        ": both sizes need at least one pixel");
  }
  Picture out{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  std::vector<Sample> columns(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) columns[x] = sampleAt(x, width, picture.width);
  const std::size_t stride = std::size_t(picture.width) * 4;
  std::uint8_t* to = out.rgba.data();
  for (int y = 0; y < height; ++y) {
    const Sample sy = sampleAt(y, height, picture.height);
    const std::uint8_t* low = picture.rgba.data() + std::size_t(sy.low) * stride;
    const std::uint8_t* high = picture.rgba.data() + std::size_t(sy.high) * stride;
    for (const Sample& sx : columns) {
      const std::size_t a = std::size_t(sx.low) * 4, b = std::size_t(sx.high) * 4;
      for (int c = 0; c < 4; ++c) {
        const float top = mix(low[a + c], low[b + c], sx.weight);
        const float bottom = mix(high[a + c], high[b + c], sx.weight);
        // Rounded half away from zero, as lround does, in double so that no float sum rounds first;
        // the value is never negative, so adding a half and truncating is that rounding.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        *to++ = static_cast<std::uint8_t>(double(mix(top, bottom, sy.weight)) + 0.5);
      }
    }
  }
  return out;
}

}  // namespace platform
