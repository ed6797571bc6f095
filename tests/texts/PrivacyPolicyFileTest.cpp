/*
 * Builds small XML documents from named strings and checks what readPrivacyPolicy gathers from
 * them. The function fills an object the caller passes in, so what it gathered before throwing can
 * still be looked at afterwards.
 */
#include <gtest/gtest.h>

#include "platform/Error.h"
#include "texts/PrivacyPolicyFile.h"

namespace {

// The content goes in as it is, so a caller that wants markup to be read as text must write it
// escaped, as the body in the first case below does.
std::string string(const std::string& name, const std::string& content) {
  return "<string name=\"" + name + "\">" + content + "</string>";
}

PrivacyPolicyTexts read(const std::string& strings) {
  PrivacyPolicyTexts texts;
  readPrivacyPolicy("<resources>" + strings + "</resources>", "privacy_policy", texts);
  return texts;
}

}  // namespace

TEST(PrivacyPolicyFile, GathersLinkBodyAndEmailByName) {
  struct Case {
    const char* what;
    std::string strings;
    PrivacyPolicyTexts expected;
  };
  // Expected values are in the order link, body, email. The link is the text inside the a element,
  // not its href; the account name and the body text join in document order, so swapping them
  // gives "bodyaccount".
  const std::vector<Case> cases = {
      {"all four",
       string("name_of_account", "Mirelle&#10;") + string("privacy_policy_body_text", "&lt;b&gt;Body&lt;/b&gt;") +
           string("email", "me@example.org") +
           string("privacy_policy_link_text", "<a href=\"https://not.read\">https://example.org/p</a>"),
       {"https://example.org/p", "Mirelle\n<b>Body</b>", "me@example.org"}},
      {"body in document order",
       string("privacy_policy_body_text", "body") + string("name_of_account", "account"),
       {"", "bodyaccount", ""}},
      {"two e-mails join", string("email", "a@") + string("email", "b.org"), {"", "", "a@b.org"}},
      {"the later link wins",
       string("privacy_policy_link_text", "<a>https://one</a>") +
           string("privacy_policy_link_text", "<a>https://two</a>"),
       {"https://two", "", ""}},
      {"other names and elements change nothing",
       string("title", "x") + "<other name=\"email\">y</other>" + string("email", "z"),
       {"", "", "z"}},
  };
  for (const auto& c : cases) {
    const auto texts = read(c.strings);
    EXPECT_EQ(texts.link, c.expected.link) << c.what;
    EXPECT_EQ(texts.body, c.expected.body) << c.what;
    EXPECT_EQ(texts.email, c.expected.email) << c.what;
  }
}

TEST(PrivacyPolicyFile, ReadingStopsAtAFaultAndKeepsWhatCameBefore) {
  struct Case {
    const char* what;
    std::string xml;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"no name", "<r>" + string("email", "a@b") + "<string>x</string>" + string("email", "c") + "</r>",
       "has no \"name\" attribute"},
      {"link without <a>", "<r>" + string("email", "a@b") + string("privacy_policy_link_text", "bare") + "</r>",
       "has no <a> child"},
  };
  for (const auto& c : cases) {
    PrivacyPolicyTexts texts;
    try {
      readPrivacyPolicy(c.xml, "privacy_policy", texts);
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const platform::PlatformError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("privacy_policy"), std::string::npos) << e.what();
    }
    // In the first case a string "c" follows the fault; had reading gone on, the address would be
    // "a@bc".
    EXPECT_EQ(texts.email, "a@b") << c.what;
  }
  // XML that is not well-formed is turned down as a whole, so not even the "a" before the break is
  // kept.
  PrivacyPolicyTexts untouched;
  EXPECT_THROW(readPrivacyPolicy("<r><string name=\"email\">a", "privacy_policy", untouched), platform::PlatformError);
  EXPECT_EQ(untouched.email, "");
}
