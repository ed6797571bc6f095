/*
 * Converts text between UTF-8 and UTF-16, first there and back without loss, then with broken
 * input that must yield U+FFFD instead of failing.
 */
#include <gtest/gtest.h>

#include "platform/text/Utf16.h"

namespace platform {
namespace {

TEST(Utf16Test, RoundTripsAnyUnicodeTextThroughSurrogatePairs) {
  // The explicit length 3 keeps the embedded NUL and the b after it; the last text is U+10FFFF,
  // the highest code point.
  const std::string texts[] = {"", "plain", "مرحبا", "👗👠 ✨", std::string("a\0b", 3), "\xF4\x8F\xBF\xBF"};
  for (const auto& text : texts) EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text);
  // U+1F457 less 0x10000 is 0xF457: its top bits 0x3D give D83D, its low ten bits 0x57 give DC57.
  EXPECT_EQ(utf8ToUtf16("👗"), (std::u16string{0xD83D, 0xDC57}));
}

TEST(Utf16Test, MalformedInputBecomesReplacementCharacters) {
  const std::pair<std::string, std::u16string> bad[] = {
      {"\xFF", u"\uFFFD"},              // no such lead byte
      {"a\xE2\x82", u"a\uFFFD\uFFFD"},  // cut short
      {"\xC0\xAF", u"\uFFFD"},          // an overlong slash
      {"\xED\xA0\x80", u"\uFFFD"},      // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD"},  // past U+10FFFF
  };
  for (const auto& [utf8, utf16] : bad) EXPECT_EQ(utf8ToUtf16(utf8), utf16) << testing::PrintToString(utf8);
  EXPECT_EQ(utf16ToUtf8(std::u16string{0xD83D}), "\xEF\xBF\xBD") << "a lone high surrogate";
  EXPECT_EQ(utf16ToUtf8(std::u16string{0xDC57, u'x'}), "\xEF\xBF\xBDx") << "a lone low surrogate";
}

}  // namespace
}  // namespace platform
