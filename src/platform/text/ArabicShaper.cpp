/*
 * Splits UTF-8 text into lines and passes those with Arabic through FriBidi. Such a line is
 * decoded to code points, has marks and digits adjusted, is joined, shaped and reordered for
 * display, and is then encoded again. Other lines keep their original bytes.
 */
#include "platform/text/ArabicShaper.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "platform/Error.h"

namespace platform {

namespace {

using Text32 = std::vector<FriBidiChar>;

// The blocks also hold Arabic digits and punctuation, so a line with just an Arabic comma counts
// as Arabic too.
bool isArabicLetterBlock(FriBidiChar c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFC);
}

bool isTashkeel(FriBidiChar c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }

Text32 decode(std::string_view utf8) {
  // A UTF-8 character takes at least one byte, so the byte count is always room enough; the resize
  // then cuts to the real length.
  Text32 text(utf8.size());
  const FriBidiStrIndex length = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.data(),
                                                            static_cast<FriBidiStrIndex>(utf8.size()), text.data());
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::string encode(const Text32& text) {
  // Leaves four bytes for each character, the UTF-8 maximum, and one for the terminator FriBidi
  // writes: 3 characters get 13 bytes.
  std::string utf8(text.size() * 4 + 1, '\0');
  const FriBidiStrIndex length = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, text.data(),
                                                            static_cast<FriBidiStrIndex>(text.size()), utf8.data());
  utf8.resize(static_cast<std::size_t>(length));
  return utf8;
}

void applyOptions(Text32& text, bool showTashkeel, bool useEasternDigits) {
  if (!showTashkeel) std::erase_if(text, isTashkeel);
  if (useEasternDigits) {
    for (FriBidiChar& c : text) {
      // For example '7' becomes 0x0667.
      if (c >= '0' && c <= '9') c = 0x0660 + (c - '0');
    }
  }
}

// Joining and shaping work on logical order; the reorder then produces display order with
// marks after their letters and brackets mirrored, as a left-to-right renderer needs.
void shapeAndReorder(Text32& text) {
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAG_SHAPE_ARAB_PRES | FRIBIDI_FLAG_SHAPE_ARAB_LIGA;
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  std::vector<FriBidiJoiningType> joining(text.size());
  fribidi_get_bidi_types(text.data(), length, types.data());
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  // A fixed direction rather than a detected one: a line that begins with a Latin word is still
  // laid out from the right.
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  // The result is the highest level plus one, so zero can only mean failure.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
    throw PlatformError("Arabic shaping failed: FriBidi could not resolve the text's direction (out of memory?)");
  }
  fribidi_get_joining_types(text.data(), length, joining.data());
  // Joining starts from each letter's own joining type and rewrites it in place according to its
  // neighbours; fribidi_shape then picks the letter forms from it.
  std::vector<FriBidiArabicProp> properties(joining.begin(), joining.end());
  fribidi_join_arabic(types.data(), length, levels.data(), properties.data());
  fribidi_shape(flags, levels.data(), length, properties.data(), text.data());
  if (fribidi_reorder_line(flags, types.data(), length, 0, direction, levels.data(), text.data(), nullptr) == 0) {
    throw PlatformError("Arabic shaping failed: FriBidi could not reorder the line (out of memory?)");
  }
  // A ligature keeps its second letter's slot as a filler character; nothing should draw it.
  std::erase(text, FriBidiChar{FRIBIDI_CHAR_FILL});
}

std::string shapeLine(std::string_view line, bool showTashkeel, bool useEasternDigits) {
  Text32 text = decode(line);
  if (std::none_of(text.begin(), text.end(), isArabicLetterBlock)) return std::string(line);
  // Marks must go before shaping, which sizes its per-character arrays from the text.
  applyOptions(text, showTashkeel, useEasternDigits);
  shapeAndReorder(text);
  return encode(text);
}

}  // namespace

std::string shapeArabic(std::string_view utf8, bool showTashkeel, bool useEasternDigits) {
  std::string shaped;
  for (std::size_t start = 0;;) {
    // On the last line find returns npos, which min turns into the text's end. Text ending in a
    // line break yields one more, empty line, so the break is kept.
    const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
    std::string_view line = utf8.substr(start, end - start);
    const bool carriageReturn = line.ends_with('\r');
    // The carriage return is set aside so that reordering cannot move it away from the line's end.
    if (carriageReturn) line.remove_suffix(1);
    shaped += shapeLine(line, showTashkeel, useEasternDigits);
    if (carriageReturn) shaped += '\r';
    if (end == utf8.size()) return shaped;
    shaped += '\n';
    start = end + 1;
  }
}

}  // namespace platform
