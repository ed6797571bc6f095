#include "platform/image/PixelSummary.h"

namespace platform {

PixelSummary summarize(const Picture& picture) {
  PixelSummary summary;
  if (picture.rgba.empty()) return summary;
  summary.opaque = true;
  summary.oneColour = true;
  const std::uint8_t* first = picture.rgba.data();
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
    const std::uint8_t* px = first + i;
    summary.opaque = summary.opaque && px[3] == 255;
    summary.oneColour =
        summary.oneColour && px[0] == first[0] && px[1] == first[1] && px[2] == first[2] && px[3] == first[3];
    if (!summary.opaque && !summary.oneColour) break;
  }
  if (summary.oneColour) summary.colour = {first[0], first[1], first[2], first[3]};
  return summary;
}

}  // namespace platform
