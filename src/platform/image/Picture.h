#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A picture in memory: RGBA8, 4 bytes a pixel, rows from top to bottom, no padding.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
  friend bool operator==(const Picture&, const Picture&) = default;
};

}  // namespace platform
