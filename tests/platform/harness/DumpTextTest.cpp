/*
 * Checks that bytes which are not valid UTF-8 end up in a dump as readable \xNN text, first
 * through escapeMalformedUtf8 alone and then through a scripted run with such bytes in a label, a
 * store key, a store value and a log line. JSON output has to be UTF-8, and the JSON library
 * throws on malformed strings by default.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/harness/DumpText.h"
#include "platform/log/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Text.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

TEST(DumpText, BytesThatAreNotUtf8AreWrittenEscapedAndTheRestStays) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Each byte of a malformed sequence is escaped on its own, so a three-byte surrogate gives three
  // escapes.
  for (const Case& c : std::initializer_list<Case>{
           {"plain", "plain"},
           {"caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xF0\x9F\x98\x80"},  // well-formed stays
           {"caf\xE9", "caf\\xE9"},                                           // Latin-1
           {"\xC0\xAF", "\\xC0\\xAF"},                                        // overlong
           {"\xED\xA0\x80", "\\xED\\xA0\\x80"},                               // a surrogate
           {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},                      // past U+10FFFF
           {"\xE2\x82", "\\xE2\\x82"},                                        // cut short
           {"\xFF\xFE", "\\xFF\\xFE"},
       })
    EXPECT_EQ(escapeMalformedUtf8(c.in), c.out) << c.in;
}

TEST(DumpText, TheDumpOfTextsKeysAndLogLinesInAnotherEncodingIsWrittenAndTheRunGoesOn) {
  testing_support::TestEngine game;
  game.loadText(R"({"nodes": [{"name": "Label", "components": [{"type": "Text", "text": "x"}]}]})");
  game.node("Label").getComponent<Text>()->setText("caf\xE9");
  game.store().setString("name\xFF", "\xC0\xAF");
  debugLog("a line \xFE");
  // The frame after the dump shows that the script carries on past it.
  game.run("dump state.json\nframes 1");
  const auto dump = nlohmann::json::parse(testing_support::readFile(game.outFolder() / "state.json"));
  EXPECT_EQ(dump["nodes"][0]["components"][0]["text"], "caf\\xE9");
  EXPECT_EQ(dump["store"]["name\\xFF"], "\\xC0\\xAF");
  // The log is turned back into JSON text here, which doubles the backslash; the C++ literal
  // doubles it again, hence four in the source.
  EXPECT_NE(dump["log"].dump().find("a line \\\\xFE"), std::string::npos);
}

}  // namespace
}  // namespace platform
