// The content check of the game's words: every language has every key, every text a scene
// shows has a key (or stays the same on purpose), and every key the code asks for exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "designs/LookExport.h"
#include "platform/scene/Node.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"
#include "texts/LanguageManager.h"
#include "texts/LocalTexts.h"
#include "texts/PrivacyPolicyLoader.h"
#include "texts/SameInEveryLanguage.h"
#include "texts/StoredLoadingText.h"
#include "texts/TextKey.h"
#include "texts/TextsFile.h"

namespace fs = std::filesystem;

namespace {

const fs::path kLanguageFolder = fs::path(MIRELLE_ASSETS_DIR) / "resources/XML/Language";

// A file that can't be opened gives an empty string, not an error, so a wrong path shows up only
// in what the callers make of it.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// The suffixes of the language files ("_eng", "_ar"...): the languages the game offers.
std::vector<std::string> languages() {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(kLanguageFolder)) {
    const std::string stem = entry.path().stem().string();
    // "Language" is 8 characters long, so the stem "Language_eng" leaves "_eng"; files with
    // another start are skipped.
    if (stem.rfind("Language", 0) == 0) out.push_back(stem.substr(8));
  }
  // Directory order is unspecified; sorting keeps the order of the tests the same on every
  // machine.
  std::sort(out.begin(), out.end());
  return out;
}

// Takes only the last part of the resource's path and adds ".xml" to find the file in the language
// folder. The set drops the texts and holds a key once, so the checks compare which keys exist,
// not what they say.
std::set<std::string> keysOf(const std::string& suffix) {
  const std::string resource = LocalTexts::resourceFor(suffix);
  std::set<std::string> keys;
  for (const auto& [key, text] :
       readKeyedTexts(readFile(kLanguageFolder / (fs::path(resource).filename().string() + ".xml")), resource))
    keys.insert(key);
  return keys;
}

bool hasLetters(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // std::isalpha is undefined for negative values, which a plain char may hold, hence the cast.
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters and count as letters, so Korean or
    // Arabic words pass while "12:30" and an empty text don't.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || std::isalpha(byte);
  });
}

// The texts that the language file's positions and the policy resource fill in.
std::set<const platform::Text*> filledElsewhere(platform::SceneTree& tree) {
  // Collects addresses, so the set is good only for the scene that was loaded when it was made.
  std::set<const platform::Text*> out;
  for (LanguageManager* manager : tree.findAll<LanguageManager>(true)) {
    out.insert(manager->loadButtons.begin(), manager->loadButtons.end());
    out.insert(manager->buyItem.begin(), manager->buyItem.end());
    for (platform::Text* text :
         {manager->dailyReward, manager->exit, manager->saved, manager->noPlace, manager->languages, manager->rateUs})
      out.insert(text);
  }
  for (StoredLoadingText* loading : tree.findAll<StoredLoadingText>(true)) out.insert(loading->text);
  for (PrivacyPolicyLoader* policy : tree.findAll<PrivacyPolicyLoader>(true))
    for (platform::Text* text : {policy->privacyPolicyText, policy->privacyPolicyLink, policy->privacyPolicyEmail})
      out.insert(text);
  return out;
}

}  // namespace

class EveryLanguage : public ::testing::TestWithParam<std::string> {};

// Checks both directions, as a key missing here and a key left over here are different mistakes.
// EXPECT, unlike ASSERT, goes on after a failure, so one run lists every differing key of the
// language.
TEST_P(EveryLanguage, HasATextForEveryKeyAndNoKeyEnglishLacks) {
  const std::set<std::string> english = keysOf("_eng");
  const std::set<std::string> own = keysOf(GetParam());
  for (const std::string& key : english) EXPECT_TRUE(own.count(key)) << "no text for \"" << key << "\"";
  for (const std::string& key : own) EXPECT_TRUE(english.count(key)) << "\"" << key << "\" is not an English key";
}

// substr(1) drops the underscore, naming the test "ar" for "_ar", so a suffix needs at least one
// character.
INSTANTIATE_TEST_SUITE_P(TextsContent, EveryLanguage, ::testing::ValuesIn(languages()),
                         [](const auto& info) { return info.param.substr(1); });

// The suites take their languages from the folder, so a deleted file would just mean fewer tests;
// this fixed count is what fails then. It has to change with each language added or removed.
TEST(TextsContent, TheLanguagesAreTheFifteenOfThePanel) { EXPECT_EQ(languages().size(), 15u); }

TEST(TextsContent, EveryKeyTheCodeAsksForIsInTheTexts) {
  const std::set<std::string> english = keysOf("_eng");
  // Captures the key in a call such as localText("notice.export_saved"), also when it starts on
  // the next line. A key passed as a variable isn't matched. The backslash before the last quote
  // matters: without it the characters )" would end the raw string too early.
  const std::regex asked(R"(localText\(\s*"([^"]*)\")");
  int found = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(MIRELLE_TESTS_DIR) / "../src")) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string code = readFile(entry.path());
    for (auto it = std::sregex_iterator(code.begin(), code.end(), asked); it != std::sregex_iterator(); ++it) {
      ++found;
      EXPECT_TRUE(english.count((*it)[1]))
          << entry.path().filename() << " asks for \"" << (*it)[1] << "\", which the texts files lack";
    }
  }
  // Without this, renaming localText would leave nothing to match and the test would pass with no
  // key checked.
  EXPECT_GT(found, 0) << "the code's keys are written localText(\"key\")";
}

class EveryScene : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryScene, ShowsNoTextWithoutAKey) {
  const std::set<std::string> english = keysOf("_eng");
  testing_support::TestEngine game;
  game.load(GetParam());
  game.frames(1);
  const auto elsewhere = filledElsewhere(game.tree());
  for (const platform::Text* text : game.tree().findAll<platform::Text>(true)) {
    if (!hasLetters(text->text()) || elsewhere.count(text) || text->node().getComponent<SameInEveryLanguage>())
      continue;
    const TextKey* key = text->node().getComponent<TextKey>();
    // A missing component and a key English lacks both fail; testing key first keeps a null
    // pointer from being read.
    EXPECT_TRUE(key && english.count(key->key))
        << text->node().path() << " shows \"" << text->text() << "\" with "
        << (key ? "the unknown key \"" + key->key + "\"" : std::string("no TextKey")) << " (docs/texts.md)";
  }
}

INSTANTIATE_TEST_SUITE_P(TextsContent, EveryScene, ::testing::Values("GameScene", "Loading"));

namespace {

struct Screen {
  int width;
  int height;
};

std::string describe(platform::Rect r) {
  return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
         std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height));
}

// What the code puts in the export notice, as a player's machine would fill it.
void showExportNotice(platform::SceneTree& tree, const std::string& key) {
  for (LookExport* look : tree.findAll<LookExport>(true))
    if (look->noticeText)
      look->noticeText->setText(
          localText(key, {{"folder", "/home/player/Pictures"}, {"file", "Mirelle 2D Look 2027-01-01 10.00.00.png"}}));
}

// Every text that shows letters and fits its box: inside its rectangle, with no ellipsis.
void expectEveryTextFits(platform::SceneTree& tree, const std::string& what) {
  for (const platform::Text* text : tree.findAll<platform::Text>(true)) {
    if (!hasLetters(text->text()) || !text->fit()) continue;
    const platform::Rect box = text->node().worldRect();
    const platform::Rect drawn = text->drawnRect();
    // Rounds the box outwards and allows one more unit on each side: a box at x 10.4 and 100 wide
    // accepts drawing from 9 to 112.
    const bool inside = drawn.x >= std::floor(box.x) - 1 && drawn.y >= std::floor(box.y) - 1 &&
                        drawn.x + drawn.width <= std::ceil(box.x + box.width) + 1 &&
                        drawn.y + drawn.height <= std::ceil(box.y + box.height) + 1;
    EXPECT_TRUE(inside) << what << ": " << text->node().path() << " \"" << text->text() << "\" is drawn at "
                        << describe(drawn) << ", outside its box " << describe(box);
    // A shortened text can lie inside its box and still lose words, so this is checked apart from
    // the position.
    EXPECT_FALSE(text->cut()) << what << ": " << text->node().path() << " \"" << text->text()
                              << "\" does not fit its box even at its smallest: shorten it";
  }
}

}  // namespace

class EveryLanguageAtEverySize : public ::testing::TestWithParam<std::tuple<std::string, Screen>> {};

TEST_P(EveryLanguageAtEverySize, EveryTextFitsItsBox) {
  const auto& [language, screen] = GetParam();
  const std::string what = language + " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height);
  testing_support::TestEngine game(screen.width, screen.height);
  game.load("GameScene");
  game.frames(1);
  // Comes before the notices are filled, so that they are measured in this language too. front()
  // needs at least one manager in the scene.
  game.tree().findAll<LanguageManager>(true).front()->LoadLanguage(language);
  for (const char* key : {"notice.export_saved", "notice.export_failed"}) {
    showExportNotice(game.tree(), key);
    expectEveryTextFits(game.tree(), what + ", " + key);
  }
  game.store().setString("loadingText", "");
  game.load("Loading");
  game.frames(1);
  expectEveryTextFits(game.tree(), what + ", loading screen");
}

INSTANTIATE_TEST_SUITE_P(TextsContent, EveryLanguageAtEverySize,
                         ::testing::Combine(::testing::ValuesIn(languages()),
                                            ::testing::Values(Screen{540, 960}, Screen{1080, 1920})),
                         [](const auto& info) {
                           // GoogleTest names may hold only letters, digits and underscores and
                           // must be unique, so the size goes in too: "_ar" at 540 x 960 becomes
                           // "ar_540x960".
                           const Screen screen = std::get<1>(info.param);
                           return std::get<0>(info.param).substr(1) + "_" + std::to_string(screen.width) + "x" +
                                  std::to_string(screen.height);
                         });
