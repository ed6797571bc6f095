#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// An RGBA colour with channels from 0 to 1; tints multiply.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  friend bool operator==(Color, Color) = default;
  friend Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};

// The colour string: eight upper-case hex digits, red, green, blue, alpha, 0-255 each.
std::string toColorString(Color c);
// Reads "RRGGBBAA" or "RRGGBB" (alpha FF), case-insensitive, with or without a leading '#'.
std::optional<Color> parseColorString(std::string_view text);

}  // namespace platform
