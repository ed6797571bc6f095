#pragma once

#include <string>
#include <string_view>
#include <vector>

// A language file holds the menu texts by position: the text content of each child element
// of the root, in document order (their names only help translators). Throws PlatformError
// naming `resourceName` when the text is not well-formed XML or nests deeper than
// kMaxXmlTextDepth elements inside one text.
std::vector<std::string> readLanguageTexts(std::string_view xml, const std::string& resourceName);

// Whether `suffix` may end a language file's resource path: a non-empty plain name of ASCII
// letters, digits and underscores ("_eng", "_ko"), so it can never reach another folder.
bool isPlainLanguageSuffix(std::string_view suffix);
