#include <gtest/gtest.h>

#include <vector>

#include "platform/text/ArabicShaper.h"

namespace platform {
namespace {

// The code points of a UTF-8 string, so failures show which form came out.
std::vector<char32_t> codePoints(const std::string& utf8) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out.push_back(c);
    i += 1 + extra;
  }
  return out;
}

std::vector<char32_t> shaped(const std::string& text, bool showTashkeel = false, bool eastern = false) {
  return codePoints(shapeArabic(text, showTashkeel, eastern));
}

TEST(ArabicShaperTest, JoinsLettersAndPutsThemInDisplayOrder) {
  // marhaban: meem initial, reh final, hah initial, beh medial, alef final; read right to left.
  EXPECT_EQ(shaped("مرحبا"), (std::vector<char32_t>{0xFE8E, 0xFE92, 0xFEA3, 0xFEAE, 0xFEE3}));
  // salam: seen initial, lam-alef ligature in final form, meem isolated.
  EXPECT_EQ(shaped("سلام"), (std::vector<char32_t>{0xFEE1, 0xFEFC, 0xFEB3}));
  // la alone: the isolated lam-alef ligature, and no filler character left behind.
  EXPECT_EQ(shaped("لا"), (std::vector<char32_t>{0xFEFB}));
}

TEST(ArabicShaperTest, TashkeelIsDroppedOrKeptAfterItsLetter) {
  const std::string voweled = "مَرْحَبًا";
  EXPECT_EQ(shaped(voweled), shaped("مرحبا"));
  // Kept marks follow their letter in display order: alef, then beh with its fathatan, ...
  EXPECT_EQ(shaped(voweled, true),
            (std::vector<char32_t>{0xFE8E, 0xFE92, 0x064B, 0xFEA3, 0x064E, 0xFEAE, 0x0652, 0xFEE3, 0x064E}));
  EXPECT_EQ(shaped("ٰبٰ"), shaped("ب"));  // U+0670, the superscript alef, counts as a mark
}

TEST(ArabicShaperTest, DigitsStayLeftToRightAndBecomeEasternOnlyWhenAsked) {
  // "si'r 30": the number keeps its order and stands left of the word.
  EXPECT_EQ(shaped("سعر 30"), (std::vector<char32_t>{'3', '0', ' ', 0xFEAE, 0xFECC, 0xFEB3}));
  EXPECT_EQ(shaped("سعر 30", false, true), (std::vector<char32_t>{0x0663, 0x0660, ' ', 0xFEAE, 0xFECC, 0xFEB3}));
}

TEST(ArabicShaperTest, ShapesEachLineByItselfAndLeavesOtherTextAlone) {
  EXPECT_EQ(shapeArabic("Coins: 30 (x2)", false, true), "Coins: 30 (x2)");
  EXPECT_EQ(shapeArabic("", false, false), "");
  const std::string text = "سلام\nHello 1\r\nلا\n";
  const std::string expected =
      shapeArabic("سلام", false, false) + "\nHello 1\r\n" + shapeArabic("لا", false, false) + "\n";
  EXPECT_EQ(shapeArabic(text, false, false), expected);
  // Joining never crosses a line break: the final meem of line one stays isolated.
  EXPECT_EQ(codePoints(shapeArabic("م\nم", false, false)), (std::vector<char32_t>{0xFEE1, '\n', 0xFEE1}));
}

TEST(ArabicShaperTest, MirrorsBracketsForLeftToRightDrawing) {
  // "(la)": in display order the closing bracket comes first, drawn as "(".
  EXPECT_EQ(shaped("(لا)"), (std::vector<char32_t>{'(', 0xFEFB, ')'}));
}

}  // namespace
}  // namespace platform
