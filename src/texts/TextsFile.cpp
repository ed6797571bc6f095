/*
 * Builds a map from the root's <text> children and throws at the first bad entry, so callers get a
 * whole table or none.
 */
#include "texts/TextsFile.h"

#include "platform/Error.h"
#include "platform/xml/XmlText.h"

std::map<std::string, std::string, std::less<>> readKeyedTexts(std::string_view xml, const std::string& resourceName) {
  const auto document = platform::parseXml(xml, resourceName);
  std::map<std::string, std::string, std::less<>> texts;
  for (const pugi::xml_node& text : document->document_element().children("text")) {
    const std::string where = "\"" + resourceName + "\": the <text> at byte " + std::to_string(text.offset_debug());
    const std::string key = text.attribute("key").value();
    // pugixml gives an empty string for an absent attribute, so a missing key and an empty one are
    // both refused here.
    if (key.empty()) throw platform::PlatformError(where + " has no \"key\" attribute");
    try {
      // emplace() keeps the first entry and reports a duplicate, which is thrown inside the try so
      // that the catch adds the place to it.
      if (!texts.emplace(key, platform::textContent(text)).second)
        throw platform::PlatformError("the key \"" + key + "\" stands twice");
    } catch (const platform::PlatformError& e) {
      throw platform::PlatformError(where + ": " + e.what());
    }
  }
  return texts;
}
