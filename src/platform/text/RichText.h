#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace platform {

// A stretch of text in one style.
struct TextRun {
  std::string text;  // UTF-8
  bool bold = false;
  bool italic = false;
  Color color;
  float size = 0;  // in layout units
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The largest size a <size=N> tag may ask for, in layout units (a screen is 1920 high).
inline constexpr float kMaxRichTextSize = 400;

// Splits marked-up text into runs. Tags: <b>, <i>, <color=#RRGGBBAA> (or #RRGGBB),
// <size=N> in layout units, each closed by its </tag>, which restores the style in effect
// before it. Anything that is not a well-formed known tag, an unmatched closing tag
// included, stays in the text as written. A positive size outside 1 to kMaxRichTextSize is ignored:
// the tag and its closing tag are dropped, the text between keeps the size around it, and
// the tag is logged the first time.
std::vector<TextRun> parseRichText(std::string_view text, const TextRun& base);

}  // namespace platform
