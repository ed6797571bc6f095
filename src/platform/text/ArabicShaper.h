#pragma once

#include <string>
#include <string_view>

namespace platform {

// Turns logical-order UTF-8 text into what a left-to-right text renderer must draw for
// Arabic: letters replaced by their joined presentation forms (U+FB50..U+FEFC, lam-alef
// ligatures included) and each line put in display order, right-to-left paragraph.
// Lines are shaped one by one and the line breaks kept; a line without Arabic letters is
// returned unchanged. showTashkeel false drops the marks U+064B..U+065F and U+0670;
// useEasternDigits maps 0-9 to U+0660..U+0669 (in lines with Arabic only).
std::string shapeArabic(std::string_view utf8, bool showTashkeel, bool useEasternDigits);

}  // namespace platform
