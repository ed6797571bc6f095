#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace platform {

// Parses `text` as an XML document; throws PlatformError naming `name` (the resource or file
// the text came from), the parser's reason and the byte offset where it stopped.
std::unique_ptr<pugi::xml_document> parseXml(std::string_view text, const std::string& name);

// How deep elements may nest inside one text; no real text comes near it.
inline constexpr int kMaxXmlTextDepth = 256;

// All text inside `node` with the markup removed, in document order (character data and
// CDATA sections of every descendant). Throws PlatformError when elements inside `node`
// nest deeper than kMaxXmlTextDepth.
std::string textContent(const pugi::xml_node& node);

}  // namespace platform
