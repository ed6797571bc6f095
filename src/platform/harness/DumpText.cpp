/*
 * Makes text fit for JSON by copying well-formed UTF-8 through and spelling out the other bytes in
 * hex. sequenceLength judges the start of the remaining text, the string version advances by its
 * answer, and the JSON version applies that to nested strings and keys.
 */
#include "platform/harness/DumpText.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t sequenceLength(std::string_view text) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  // C0 and C1 could only start overlong forms, and F5 and above would pass U+10FFFF, so they count
  // as malformed, as does a stray continuation byte.
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  // No overlong forms, no surrogates, nothing past U+10FFFF.
  const unsigned char second = byte(1);
  if (lead == 0xE0 && second < 0xA0) return 0;
  if (lead == 0xED && second > 0x9F) return 0;
  if (lead == 0xF0 && second < 0x90) return 0;
  if (lead == 0xF4 && second > 0x8F) return 0;
  return length;
}

}  // namespace

std::string escapeMalformedUtf8(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = sequenceLength(text);
    if (length > 0) {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
      continue;
    }
    const auto byte = static_cast<unsigned char>(text.front());
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
    // Only one byte is dropped, so valid text right after a broken sequence survives: E2 82 41
    // becomes "\xE2\x82A".
    text.remove_prefix(1);
  }
  return out;
}

void escapeMalformedUtf8(nlohmann::json& value) {
  if (value.is_string()) {
    auto& text = value.get_ref<std::string&>();
    text = escapeMalformedUtf8(text);
  } else if (value.is_array()) {
    for (auto& item : value) escapeMalformedUtf8(item);
  } else if (value.is_object()) {
    // Keys cannot be changed inside an object, so a new one is built. If two keys become the same
    // text, the later value replaces the earlier.
    nlohmann::json escaped = nlohmann::json::object();
    for (auto& [key, item] : value.items()) {
      escapeMalformedUtf8(item);
      escaped[escapeMalformedUtf8(key)] = std::move(item);
    }
    value = std::move(escaped);
  }
}

}  // namespace platform
