#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The texts of the chosen language by key, from "XML/Language/Texts" + suffix (beside the
// language file). Read when a language is applied; until then, the language stored under
// "language" (English at a first start). A key the language lacks shows its English text
// and is logged once; the content check keeps that from happening in a release.
class LocalTexts {
 public:
  using Fills = std::vector<std::pair<std::string, std::string>>;  // {"folder", "/home/..."}: "{folder}" in the text

  static void apply(const std::string& suffix);  // reads the language's texts file; a bad one is logged
  static const std::string& language();          // the suffix whose texts are shown
  // The text of `key` in the current language with each "{name}" replaced by its fill,
  // shaped for display when the language is Arabic. Keys are literals in the code, so the
  // content check can find them: localText("notice.export_failed").
  static std::string text(std::string_view key, const Fills& fills = {});
  static std::string resourceFor(const std::string& suffix);  // "XML/Language/Texts" + suffix
};

inline std::string localText(std::string_view key, const LocalTexts::Fills& fills = {}) {
  return LocalTexts::text(key, fills);
}
