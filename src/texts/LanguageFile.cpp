/*
 * Turns a language file into texts addressed by index, and tests a suffix before it joins a
 * resource path.
 */
#include "texts/LanguageFile.h"

#include <algorithm>

#include "platform/Error.h"
#include "platform/xml/XmlText.h"

std::vector<std::string> readLanguageTexts(std::string_view xml, const std::string& resourceName) {
  const auto document = platform::parseXml(xml, resourceName);
  std::vector<std::string> texts;
  try {
    // Comments between elements take no position, while an empty element keeps its place as an
    // empty text.
    for (const pugi::xml_node& child : document->document_element().children())
      if (child.type() == pugi::node_element) texts.push_back(platform::textContent(child));
  } catch (const platform::PlatformError& e) {
    // textContent does not know the resource, so its nesting error gets the name here.
    throw platform::PlatformError("\"" + resourceName + "\": " + e.what());
  }
  return texts;
}

bool isPlainLanguageSuffix(std::string_view suffix) {
  return !suffix.empty() && std::all_of(suffix.begin(), suffix.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}
