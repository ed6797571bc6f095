#pragma once

#include <string>

#include "platform/text/TextLayout.h"

// Arabic as the game draws it: each line shaped by itself (no tashkeel, Western digits), and
// texts that the scene aligns left aligned right instead (and right ones left).
std::string shapedForDisplay(const std::string& text);
platform::TextAlignment mirrored(platform::TextAlignment alignment);
// Whether the language (a suffix, "_ar") is read from right to left: its lines and the rows
// of a grid start at the right.
bool readRightToLeft(const std::string& language);
