/*
 * Turns XML text into a pugixml document, reporting bad input as a PlatformError, and collects the
 * text below a node by recursion.
 */
#include "platform/xml/XmlText.h"

#include "platform/Error.h"

namespace platform {

std::unique_ptr<pugi::xml_document> parseXml(std::string_view text, const std::string& name) {
  auto document = std::make_unique<pugi::xml_document>();
  const pugi::xml_parse_result result =
      document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    throw PlatformError("\"" + name + "\" is not well-formed XML: " + result.description() + " at byte " +
                        std::to_string(result.offset));
  }
  // Callers can use document_element() on the returned document without testing it.
  if (!document->document_element())
    throw PlatformError("\"" + name + "\" is not well-formed XML: it has no root element");
  return document;
}

std::string textContent(const pugi::xml_node& node) {
  if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return node.value();
  // Default parsing drops character data made only of whitespace, so a lone space between two
  // child elements is not in the result.
  std::string text;
  for (const pugi::xml_node& child : node.children()) text += textContent(child);
  return text;
}

}  // namespace platform
