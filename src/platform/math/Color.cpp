/*
 * Turns colours into hex text and back with one byte per channel, so a round trip keeps a channel
 * only to the nearest 1/255.
 */
#include "platform/math/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

int toByte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

std::string toColorString(Color c) {
  // Eight digits and the terminating zero. The clamp in toByte() holds each number to two digits,
  // so the text is not cut.
  char text[9];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X", toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
  return text;
}

std::optional<Color> parseColorString(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    auto hi = hexDigit(text[i]);
    auto lo = hexDigit(text[i + 1]);
    if (!hi || !lo) return std::nullopt;
    // "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
    channels[i / 2] = static_cast<float>(*hi * 16 + *lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace platform
