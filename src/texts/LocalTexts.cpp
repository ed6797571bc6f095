/*
 * Looks up display texts by key in one process-wide state, falling back to an English table and
 * then to the key itself. Each lookup first compares the stored language with the applied one and
 * rereads the texts when they differ, so a change in the store shows at the next lookup. The
 * English table is read only once a key is missing, and applying a language makes it due to be
 * read again.
 */
#include "texts/LocalTexts.h"

#include <map>
#include <set>

#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/io/Resources.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "texts/ArabicDisplay.h"
#include "texts/LanguageFile.h"
#include "texts/TextsFile.h"

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

const char* const kEnglish = "_eng";

struct State {
  std::string language;  // empty until a language is applied
  Table texts;
  Table english;
  bool englishRead = false;
  std::set<std::string, std::less<>> reportedMissing;
};

State& state() {
  static State s;
  return s;
}

// The file's texts, or none (logged) when it is missing or bad: English shows instead.
Table read(const std::string& suffix) {
  const std::string resource = LocalTexts::resourceFor(suffix);
  const auto file = platform::engine().resources().loadText(resource);
  if (!file) {
    platform::debugLog("The texts file \"" + resource + "\" is missing; English texts are shown");
    return {};
  }
  try {
    return readKeyedTexts(*file, resource);
  } catch (const platform::PlatformError& e) {
    platform::debugLog(std::string(e.what()) + "; English texts are shown");
    return {};
  }
}

const Table& english() {
  State& s = state();
  if (!s.englishRead) {
    // With English applied, the table in memory is copied instead of reading the same file a
    // second time.
    s.english = s.language == kEnglish ? s.texts : read(kEnglish);
    s.englishRead = true;
  }
  return s.english;
}

void follow(const std::string& stored) {
  // A stored suffix that apply() refuses leaves the language as it was, so the earlier texts stay
  // and the suffix is tried again at the next call.
  if (state().language != stored) LocalTexts::apply(stored);
}

void fill(std::string& text, const LocalTexts::Fills& fills) {
  for (const auto& [name, value] : fills) {
    const std::string mark = "{" + name + "}";
    // The search goes on after the inserted value, so a value holding its own mark cannot loop:
    // "{a}" filled with "x{a}" ends as "x{a}". Later fills do search the values put in by earlier
    // ones.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
      text.replace(at, mark.size(), value);
  }
}

}  // namespace

std::string LocalTexts::resourceFor(const std::string& suffix) { return "XML/Language/Texts" + suffix; }

void LocalTexts::apply(const std::string& suffix) {
  if (!isPlainLanguageSuffix(suffix)) return;
  State& s = state();
  s.texts = read(suffix);
  s.language = suffix;
  s.englishRead = false;
}

const std::string& LocalTexts::language() {
  follow(platform::engine().store().getString("language", kEnglish));
  return state().language;
}

std::string LocalTexts::text(std::string_view key, const Fills& fills) {
  // This call comes before the lookups because it may apply a newly stored language and replace
  // the table they search.
  const bool arabic = language() == "_ar";
  State& s = state();
  std::string text;
  if (auto found = s.texts.find(key); found != s.texts.end()) {
    text = found->second;
  } else if (auto inEnglish = english().find(key); inEnglish != english().end()) {
    text = inEnglish->second;
  } else {
    text = std::string(key);
  }
  // Language and key are remembered together, so a key missing in two languages is logged once for
  // each.
  if (s.texts.find(key) == s.texts.end() && s.reportedMissing.emplace(s.language + " " + std::string(key)).second)
    platform::debugLog("The texts of \"" + s.language + "\" have no key \"" + std::string(key) + "\"");
  fill(text, fills);
  return arabic ? shapedForDisplay(text) : text;
}
