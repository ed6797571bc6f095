/*
 * Sorts the root's <string> children by their "name" attribute into link, body and email, in
 * document order. The results go straight into the caller's struct, so an exception partway leaves
 * the earlier strings in place.
 */
#include "texts/PrivacyPolicyFile.h"

#include "platform/Error.h"
#include "platform/xml/XmlText.h"

namespace {

std::string textOf(const pugi::xml_node& element, const std::string& resourceName) {
  try {
    return platform::textContent(element);
  } catch (const platform::PlatformError& e) {
    // textContent() is not given the resource name, so its error is thrown again with the name in
    // front.
    throw platform::PlatformError("\"" + resourceName + "\": " + e.what());
  }
}

void readString(const pugi::xml_node& string, const std::string& resourceName, PrivacyPolicyTexts& into) {
  const pugi::xml_attribute name = string.attribute("name");
  if (!name)
    throw platform::PlatformError("\"" + resourceName + "\": a <string> element at byte " +
                                  std::to_string(string.offset_debug()) + " has no \"name\" attribute");
  // The view points into the parsed document, which readPrivacyPolicy() keeps alive during the
  // whole loop.
  const std::string_view use = name.value();
  if (use == "privacy_policy_link_text") {
    const pugi::xml_node anchor = string.child("a");
    if (!anchor)
      throw platform::PlatformError("\"" + resourceName +
                                    "\": the \"privacy_policy_link_text\" string has no <a> child");
    // This assigns where the other cases append, so a later link string replaces an earlier one.
    into.link = textOf(anchor, resourceName);
  } else if (use == "name_of_account" || use == "privacy_policy_body_text") {
    into.body += textOf(string, resourceName);
  } else if (use == "email") {
    into.email += textOf(string, resourceName);
  }
}

}  // namespace

void readPrivacyPolicy(std::string_view xml, const std::string& resourceName, PrivacyPolicyTexts& into) {
  const auto document = platform::parseXml(xml, resourceName);
  for (const pugi::xml_node& string : document->document_element().children("string"))
    readString(string, resourceName, into);
}
