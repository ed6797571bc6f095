/*
 * Parses XML into a document the caller owns, and gathers the text below one of its nodes. A node
 * is only a handle into its document, so the document must outlive it.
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
  if (!document->document_element())
    throw PlatformError("\"" + name + "\" is not well-formed XML: it has no root element");
  return document;
}

// Walks the subtree with the document's own links instead of recursion, so a deeply nested
// file costs no stack; the depth is counted on the way and capped.
std::string textContent(const pugi::xml_node& node) {
  if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return node.value();
  std::string text;
  pugi::xml_node at = node.first_child();
  // Depth 1 is the level of node's own children. For <a>x<b>y</b></a>, x is read at depth 1 and y
  // at depth 2, giving "xy".
  int depth = 1;
  while (at && at != node) {
    if (at.type() == pugi::node_pcdata || at.type() == pugi::node_cdata) text += at.value();
    if (at.first_child()) {
      if (++depth > kMaxXmlTextDepth)
        throw PlatformError("the text at byte " + std::to_string(at.offset_debug()) + " is nested deeper than " +
                            std::to_string(kMaxXmlTextDepth) + " elements");
      at = at.first_child();
      // Skips the climb below, so the first child is read before the walk moves on.
      continue;
    }
    // Climbs to the nearest ancestor with a next sibling; stopping at node keeps the walk out of
    // node's own siblings.
    while (at != node && !at.next_sibling()) {
      at = at.parent();
      --depth;
    }
    if (at != node) at = at.next_sibling();
  }
  return text;
}

}  // namespace platform
