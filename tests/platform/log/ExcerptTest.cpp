/*
 * Pins how long text and JSON values are shortened for a message. Both functions keep at most
 * kExcerptLength characters of these inputs; a cut text then gets its full byte count, a cut JSON
 * value only "...".
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/log/Excerpt.h"

namespace platform {
namespace {

TEST(ExcerptTest, ShortTextIsQuotedWholeAndLongTextIsCutWithItsSize) {
  EXPECT_EQ(excerpt(std::string_view("Ready#3")), "Ready#3");
  EXPECT_EQ(excerpt(std::string_view("")), "");
  // Exactly kExcerptLength characters still fit, so no size is added.
  EXPECT_EQ(excerpt(std::string(kExcerptLength, 'a')), std::string(kExcerptLength, 'a'));
  EXPECT_EQ(excerpt(std::string(100000, 'a')), std::string(kExcerptLength, 'a') + "... (100000 bytes)");
  EXPECT_EQ(excerpt(std::string_view("line\nnext\x7F")), "line\\x0Anext\\x7F") << "control characters are escaped";
}

// The two-byte character starts on the last byte that would fit, so it is dropped whole and the
// excerpt ends one byte short of the limit.
TEST(ExcerptTest, LongTextIsNeverCutInsideACharacter) {
  std::string text(kExcerptLength - 1, 'a');
  text += "\xC3\xA9 and more after it";  // an e with an acute accent straddles the cut
  EXPECT_EQ(excerpt(text), std::string(kExcerptLength - 1, 'a') + "... (" + std::to_string(text.size()) + " bytes)");
}

TEST(ExcerptTest, JsonValuesAreQuotedShortWhateverTheirDepthOrSize) {
  EXPECT_EQ(jsonExcerpt(nlohmann::json::parse(R"({"a": [1, true, null], "b": "x"})")),
            R"({"a":[1,true,null],"b":"x"})");
  EXPECT_EQ(jsonExcerpt(nlohmann::json(2.5)), "2.5");
  // The opening quote takes one of the kExcerptLength characters, and the cut drops the closing
  // one.
  EXPECT_EQ(jsonExcerpt(nlohmann::json(std::string(5000, 'z'))), '"' + std::string(kExcerptLength - 1, 'z') + "...");
  // Sixty thousand arrays inside one another: writing the whole value would run off the stack.
  nlohmann::json deep = nlohmann::json::array();
  // Each array gets a single element, so no later insertion moves the one this points to.
  nlohmann::json* innermost = &deep;
  for (int i = 0; i < 60000; ++i) innermost = &innermost->emplace_back(nlohmann::json::array());
  EXPECT_EQ(jsonExcerpt(deep), std::string(kExcerptLength, '[') + "...");
  nlohmann::json wide = nlohmann::json::array();
  for (int i = 0; i < 100000; ++i) wide.push_back(i);
  EXPECT_LE(jsonExcerpt(wide).size(), kExcerptLength + 3);
}

}  // namespace
}  // namespace platform
