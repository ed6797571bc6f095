#pragma once

#include <string>

#include "platform/text/Font.h"

// The font a language's texts take: a plain substring test of its suffix on badLanguages (the
// fallback font: "_ru", "_zh", "_jp", "_el", "_ar", "_pl", "_tr", "_srb"), then on
// badLanguages2 (the Korean font: "_ko"); the regular font otherwise ("_eng"). The language
// manager, the text keys and the stored loading text all go by it.
namespace languagefont {

inline const std::string badLanguages = "_srb_ru_zh_jp_el_ar_pl_tr";  // suffixes that take the fallback font
inline const std::string badLanguages2 = "_ko";                       // suffixes that take the Korean font

platform::Font fontFor(const std::string& language, const platform::Font& regular, const platform::Font& fallBack,
                       const platform::Font& korean);

}  // namespace languagefont
