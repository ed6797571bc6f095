/*
 * Turns text or JSON into a short printable quote. Both entry points cut first and escape
 * afterwards, so the limit counts raw bytes and the escaped result can be longer. JSON is written
 * to a buffer only until it passes the limit, and a buffer over the limit is what earns the
 * closing dots.
 */
#include "platform/log/Excerpt.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

// UTF-8 continuation bytes look like 10xxxxxx: 0xA9 matches, 'A' (0x41) and the lead byte 0xC3 do
// not.
bool continuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      out += c;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    out += escaped;
  }
  return out;
}

// Cuts `text` to at most `length` bytes on a character boundary.
std::string_view prefix(std::string_view text, std::size_t length) {
  if (text.size() <= length) return text;
  // text[end] is the first byte left out; while it continues a character, stepping back drops that
  // character whole.
  std::size_t end = length;
  while (end > 0 && continuesCharacter(text[end])) --end;
  return text.substr(0, end);
}

// Appends the JSON text of `value` until `out` holds more than `budget` bytes. Every level
// writes a bracket before it descends, so the recursion is at most `budget` deep.
void writeBounded(const nlohmann::json& value, std::string& out, std::size_t budget) {
  if (out.size() > budget) return;
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    // Taking just the start avoids escaping a huge string in full; replace substitutes invalid
    // UTF-8, where the default handler would throw.
    out += nlohmann::json(std::string(prefix(text, budget + 1)))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  if (!value.is_structured()) {
    out += value.dump();
    return;
  }
  const bool object = value.is_object();
  out += object ? '{' : '[';
  bool first = true;
  for (auto it = value.begin(); it != value.end() && out.size() <= budget; ++it) {
    if (!first) out += ',';
    first = false;
    if (object) {
      writeBounded(nlohmann::json(it.key()), out, budget);
      out += ':';
    }
    writeBounded(*it, out, budget);
  }
  // After an early stop this bracket lands past the budget, so jsonExcerpt cuts it off again.
  out += object ? '}' : ']';
}

std::string cut(std::string_view text, std::size_t wholeSize) {
  if (text.size() <= kExcerptLength) return printable(text);
  return printable(prefix(text, kExcerptLength)) + "... (" + std::to_string(wholeSize) + " bytes)";
}

}  // namespace

std::string excerpt(std::string_view text) { return cut(text, text.size()); }

std::string jsonExcerpt(const nlohmann::json& value) {
  std::string out;
  writeBounded(value, out, kExcerptLength);
  if (out.size() <= kExcerptLength) return printable(out);
  return printable(prefix(out, kExcerptLength)) + "...";
}

}  // namespace platform
