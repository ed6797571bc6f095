/*
 * Turns marked-up text into styled runs in a single pass. parseRichText looks at each '<', has
 * readTag check the tag's form and opened check its value, and keeps a stack of the styles that
 * open tags replaced. A tag that is refused at either step is never cut out, so it reaches the
 * output with the plain text around it. The only state shared between calls is the list of size
 * values already logged, which has its own lock.
 */
#include "platform/text/RichText.h"

#include <charconv>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "platform/log/Log.h"

namespace platform {

namespace {

enum class Tag { Bold, Italic, Color, Size };

struct Markup {
  Tag tag;
  bool closing;
  std::string_view value;
};

std::optional<Tag> tagNamed(std::string_view name) {
  if (name == "b") return Tag::Bold;
  if (name == "i") return Tag::Italic;
  if (name == "color") return Tag::Color;
  if (name == "size") return Tag::Size;
  return std::nullopt;
}

// Reads "<b>", "</color>", "<size=40>" at the start of `text` (which starts with '<').
std::optional<Markup> readTag(std::string_view text, std::size_t& length) {
  auto close = text.find('>');
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view inside = text.substr(1, close - 1);
  // Set before the tag is validated, so it means something only when a Markup is returned.
  length = close + 1;
  bool closing = !inside.empty() && inside.front() == '/';
  if (closing) inside.remove_prefix(1);
  auto equals = inside.find('=');
  std::string_view name = inside.substr(0, equals);
  std::string_view value = equals == std::string_view::npos ? std::string_view{} : inside.substr(equals + 1);
  auto tag = tagNamed(name);
  if (!tag || (closing && !value.empty())) return std::nullopt;
  bool needsValue = *tag == Tag::Color || *tag == Tag::Size;
  // Refuses both mismatches: "<size=>" needs a value and has none, "<b=1>" has one and takes none.
  if (!closing && needsValue == value.empty()) return std::nullopt;
  return Markup{*tag, closing, value};
}

// A size tag out of range is logged the first time it is met, not on every redraw.
void reportSizeOutOfRange(std::string_view value) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> reported;
  std::lock_guard lock(mutex);
  // The cap of 100 distinct values bounds the memory and the log when texts keep bringing new
  // ones.
  if (reported.size() < 100 && reported.emplace(value).second)
    platform::debugLog("Ignoring the text tag <size=" + std::string(value) + ">: a size is 1 to " +
                       std::to_string(static_cast<int>(kMaxRichTextSize)));
}

// The style after opening `m` over `style`, or null when the tag's value is malformed.
std::optional<TextRun> opened(const Markup& m, TextRun style) {
  switch (m.tag) {
    case Tag::Bold:
      style.bold = true;
      break;
    case Tag::Italic:
      style.italic = true;
      break;
    case Tag::Color: {
      auto color = parseColorString(m.value);
      if (!color) return std::nullopt;
      style.color = *color;
      break;
    }
    case Tag::Size: {
      float size = 0;
      auto [end, error] = std::from_chars(m.value.data(), m.value.data() + m.value.size(), size);
      const bool whole = end == m.value.data() + m.value.size();
      // On a result out of range from_chars leaves size at 0 but still consumes the number, so
      // "1e99" passes here and is reported below, while "40px" stops early and is refused.
      if (!whole || (error != std::errc() && error != std::errc::result_out_of_range)) return std::nullopt;
      if (error == std::errc() && size <= 0) return std::nullopt;  // no size at all: written as text
      if (error == std::errc() && size >= 1 && size <= kMaxRichTextSize)
        style.size = size;
      else
        reportSizeOutOfRange(m.value);  // the tag is dropped, its size unused
      break;
    }
  }
  return style;
}

bool sameStyle(const TextRun& a, const TextRun& b) {
  return a.bold == b.bold && a.italic == b.italic && a.color == b.color && a.size == b.size;
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text, const TextRun& base) {
  std::vector<TextRun> runs;
  std::vector<std::pair<Tag, TextRun>> stack;  // each open tag with the style it replaced
  TextRun style = base;
  style.text.clear();
  auto emit = [&](std::string_view piece) {
    if (piece.empty()) return;
    // Neighbouring pieces of equal style join: "a<b></b>c" gives one run, "ac".
    if (runs.empty() || !sameStyle(runs.back(), style)) runs.push_back(style);
    runs.back().text += piece;
  };
  std::size_t plainFrom = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    std::size_t length = 0;
    auto markup = readTag(text.substr(i), length);
    std::optional<TextRun> next;
    if (markup && !markup->closing) next = opened(*markup, style);
    // Only the innermost open tag can close: in "<b><i>x</b>" the "</b>" stays as text.
    bool closes = markup && markup->closing && !stack.empty() && stack.back().first == markup->tag;
    if (!next && !closes) continue;
    // The text before the tag must go out first, since emit uses the current style.
    emit(text.substr(plainFrom, i - plainFrom));
    if (next) {
      // An ignored size is pushed too, with its style unchanged, so its closing tag finds a match
      // and vanishes.
      stack.emplace_back(markup->tag, style);
      style = *next;
    } else {
      style = stack.back().second;
      stack.pop_back();
    }
    // The loop's own ++i completes the step: for "<b>x", i goes from 0 to 2 and the scan resumes
    // at 3.
    i += length - 1;
    plainFrom = i + 1;
  }
  emit(text.substr(plainFrom));
  return runs;
}

}  // namespace platform
