#pragma once

#include <string>
#include <string_view>

namespace platform {

// Conversions between the game's UTF-8 text and UTF-16 (Java's strings). Malformed input
// (a bad UTF-8 sequence, a lone surrogate) becomes U+FFFD; nothing is dropped silently.
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace platform
