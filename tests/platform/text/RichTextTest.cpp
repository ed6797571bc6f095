/*
 * Feeds short marked-up strings to parseRichText and alignment words to parseAlignment, and
 * compares the results with values written out by hand. Expected runs come from one helper whose
 * defaults match the base style, so an expectation spells out only what the tags changed.
 */
#include <gtest/gtest.h>

#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"

namespace platform {
namespace {

// The style outside the tags. Its text is empty because each parsed run brings its own.
const TextRun kBase{"", false, false, kWhite, 40};

TextRun run(std::string text, bool bold = false, bool italic = false, Color color = kWhite, float size = 40) {
  return {std::move(text), bold, italic, color, size};
}

TEST(RichTextTest, TagsNestAndClosingRestoresTheOuterStyle) {
  auto runs = parseRichText("a<b>b<i>c<color=#FF000080>d<size=20>e</size></color></i>f</b>g", kBase);
  // Hex 80 is 128, hence the alpha of 128 / 255.
  Color red{1, 0, 0, 128 / 255.0f};
  EXPECT_EQ(runs, (std::vector<TextRun>{run("a"), run("b", true), run("c", true, true), run("d", true, true, red),
                                        run("e", true, true, red, 20), run("f", true), run("g")}));
}

TEST(RichTextTest, AnythingButAWellFormedKnownTagStaysAsWritten) {
  for (const char* text : {"1 < 2", "<u>x</u>", "</b>", "<size=big>x", "<color=#zz>x", "<b", "<size=-3>x"}) {
    auto runs = parseRichText(text, kBase);
    // Must stop here on failure, since runs[0] does not exist in an empty result.
    ASSERT_EQ(runs.size(), 1u) << text;
    EXPECT_EQ(runs[0], run(text)) << text;
  }
}

TEST(RichTextTest, ASizeOutOfRangeIsIgnoredAndTheRestKeepsItsStyle) {
  for (const char* size : {"99999999999", "1e999", "400.5", "0.5", "nan"}) {
    const std::string tag = std::string("<size=") + size + ">";
    // The ignored tag still pairs with its closing tag: neither shows up as text, and the bold
    // around them survives.
    auto runs = parseRichText("a<b>" + tag + "big</size></b><size=20>c</size>", kBase);
    EXPECT_EQ(runs, (std::vector<TextRun>{run("a"), run("big", true), run("c", false, false, kWhite, 20)})) << size;
  }
  // 400 is accepted and 400.5 is not, so the upper limit includes 400.
  EXPECT_EQ(parseRichText("<size=400>x</size>", kBase), (std::vector<TextRun>{run("x", false, false, kWhite, 400)}));
}

TEST(RichTextTest, AlignmentWordsInAnyOrder) {
  struct Case {
    const char* text;
    std::optional<TextAlignment> expected;
  };
  // An axis that is not mentioned stays centred, as "right" shows, while one unknown word rejects
  // the whole string.
  for (const auto& c : std::vector<Case>{
           {"top left", TextAlignment{HorizontalAlign::Left, VerticalAlign::Top}},
           {"right-bottom", TextAlignment{HorizontalAlign::Right, VerticalAlign::Bottom}},
           {"center|middle", TextAlignment{}},
           {"right", TextAlignment{HorizontalAlign::Right, VerticalAlign::Middle}},
           {"upper left", std::nullopt},
       })
    EXPECT_EQ(parseAlignment(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace platform
