/*
 * Tests which addresses may be handed to the system's opener program. One table is run through
 * both the recording opener and the bare rule, `urlRefusal`, so that the two cannot drift apart.
 * The system opener is then started with harmless or missing programs. The fixture captures the
 * log, because refusals and failed starts are told apart by their lines there.
 */
#include <gtest/gtest.h>

#include "../log/CapturedLog.h"
#include "platform/host/UrlOpener.h"

namespace platform {
namespace {

class UrlOpenerTest : public ::testing::Test {
 protected:
  // Each test gets a new fixture and so a new capture, which lets the tests address lines by
  // position.
  testing_support::CapturedLog log_;
};

TEST_F(UrlOpenerTest, OpensOnlyWebAndMailAddresses) {
  // Schemes match in either case, but `https:` needs both slashes. Spaces and control characters
  // are refused wherever they stand, even behind a good start.
  const struct {
    const char* url;
    bool accepted;
  } cases[] = {
      {"https://example.com/privacy?lang=en#top", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"mailto:support@example.com", true},
      {"MailTo:support@example.com", true},
      {"mailto:", true},  // an empty e-mail address still opens the mail program
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"example.com", false},
      {"--help", false},
      {"https:/example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--version", false},
      {"mailto:a@b.c\t", false},
      {"https://example.com/\x7f", false},
  };
  RecordingUrlOpener opener;
  for (const auto& c : cases) {
    EXPECT_EQ(opener.open(c.url), c.accepted) << '"' << c.url << '"';
    EXPECT_EQ(urlRefusal(c.url).has_value(), !c.accepted) << '"' << c.url << '"';
  }
  std::vector<std::string> opened;
  for (const auto& c : cases) {
    if (c.accepted) opened.push_back(c.url);
  }
  EXPECT_EQ(opener.opened(), opened);
  EXPECT_EQ(opener.refused().size(), std::size(cases) - opened.size());
  EXPECT_EQ(log_.lines().front(), "Opening https://example.com/privacy?lang=en#top");
}

TEST_F(UrlOpenerTest, RefusesAddressesOverEightKilobytesAndLogsThemShortened) {
  RecordingUrlOpener opener;
  // The prefix is 20 characters long, so this address has exactly 8192 bytes, the longest
  // accepted; one more makes 8193.
  const std::string longest = "https://example.com/" + std::string(8192 - 20, 'a');
  EXPECT_TRUE(opener.open(longest));
  EXPECT_FALSE(opener.open(longest + "a"));
  const std::string line = log_.lines().back();
  EXPECT_NE(line.find("longer than 8 KB"), std::string::npos) << line;
  EXPECT_NE(line.find("(8193 bytes)"), std::string::npos) << line;
  EXPECT_LT(line.size(), 300u) << "the log holds a shortened form";
}

TEST_F(UrlOpenerTest, SystemOpenerStartsTheProgramOnlyForAcceptedAddresses) {
  // `true` is the Unix command that ignores its arguments and succeeds, so no browser opens.
  EXPECT_TRUE(SystemUrlOpener("true").open("https://example.com"));
  EXPECT_FALSE(SystemUrlOpener("true").open("file:///etc/passwd"));
  EXPECT_FALSE(SystemUrlOpener("mirelle-no-such-opener").open("https://example.com"));
  const auto lines = log_.lines();
  // One line each for the first two calls, but two for the last: `Opening` is logged before the
  // start is tried and fails.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Opening https://example.com");
  EXPECT_EQ(lines[1].rfind("Refusing to open \"file:///etc/passwd\": ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[3].rfind("Could not start mirelle-no-such-opener", 0), 0u) << lines[3];
}

}  // namespace
}  // namespace platform
