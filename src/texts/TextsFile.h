#pragma once

#include <map>
#include <string>
#include <string_view>

// A texts file holds every text the game shows beyond the language file's nine positions,
// by key: <Texts><text key="photo.title">Your photo</text>...</Texts>. Only the root's
// "text" children count; a line break in a text is written &#10;. Throws PlatformError
// naming `resourceName` when the text is not well-formed XML, a "text" has no key or a key
// stands twice (the second one would silently win).
std::map<std::string, std::string, std::less<>> readKeyedTexts(std::string_view xml, const std::string& resourceName);
