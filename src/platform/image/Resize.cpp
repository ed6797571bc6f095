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

}  // namespace

Picture resizeBilinear(const Picture& picture, int width, int height) {
  if (width < 1 || height < 1 || picture.width < 1 || picture.height < 1) {
    throw PlatformError("cannot resize a " + std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                        " picture to " + std::to_string(width) + "x" + std::to_string(height) +
                        ": both sizes need at least one pixel");
  }
  Picture out{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  auto at = [&picture](int x, int y, int channel) {
    return float(picture.rgba[(std::size_t(y) * picture.width + x) * 4 + channel]);
  };
  for (int y = 0; y < height; ++y) {
    const Sample sy = sampleAt(y, height, picture.height);
    for (int x = 0; x < width; ++x) {
      const Sample sx = sampleAt(x, width, picture.width);
      for (int c = 0; c < 4; ++c) {
        const float top = std::lerp(at(sx.low, sy.low, c), at(sx.high, sy.low, c), sx.weight);
        const float bottom = std::lerp(at(sx.low, sy.high, c), at(sx.high, sy.high, c), sx.weight);
        out.rgba[(std::size_t(y) * width + x) * 4 + c] =
            static_cast<std::uint8_t>(std::lround(std::lerp(top, bottom, sy.weight)));
      }
    }
  }
  return out;
}

}  // namespace platform
