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

// Splits marked-up text into runs. Tags: <b>, <i>, <color=#RRGGBBAA> (or #RRGGBB),
// <size=N> in layout units, each closed by its </tag>, which restores the style in effect
// before it. Anything that is not a well-formed known tag, an unmatched closing tag
// included, stays in the text as written.
std::vector<TextRun> parseRichText(std::string_view text, const TextRun& base);

}  // namespace platform
