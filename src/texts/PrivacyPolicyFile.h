#pragma once

#include <string>
#include <string_view>

// What the privacy panel shows, gathered from the policy resource.
struct PrivacyPolicyTexts {
  std::string link;   // the text of the last "privacy_policy_link_text" string's <a> child
  std::string body;   // "name_of_account" and "privacy_policy_body_text" strings, joined in document order
  std::string email;  // every "email" string, joined in document order
};

// Reads the policy resource (an XML document whose root's "string" children carry a "name"
// attribute) into `into`, string by string in document order; other children and names are
// ignored. Throws PlatformError naming `resourceName` when the text is not well-formed XML
// (or nests deeper than kMaxXmlTextDepth),
// a "string" has no "name", or the link string has no <a> child: what was gathered before
// that element stays in `into`.
void readPrivacyPolicy(std::string_view xml, const std::string& resourceName, PrivacyPolicyTexts& into);
