/*
 * Picks a font by searching two joined suffix lists, the fallback list first.
 */
#include "texts/LanguageFont.h"

namespace languagefont {

platform::Font fontFor(const std::string& language, const platform::Font& regular, const platform::Font& fallBack,
                       const platform::Font& korean) {
  // "_zh" is found at index 7 of badLanguages, so it takes fallBack.
  if (badLanguages.find(language) != std::string::npos) return fallBack;
  if (badLanguages2.find(language) != std::string::npos) return korean;
  return regular;
}

}  // namespace languagefont
