/*
 * Runs the language manager inside a test engine and checks where its work shows: the texts, the
 * fonts, the flag and the stored entries. Each test begins with start(), which loads the scene and
 * runs one frame; results are then read back by node path. Between runs a choice travels through
 * the store, which restart() fills before the scene loads. For Arabic the expected strings come
 * from FriBidi itself, not from literals.
 */
#include <fribidi.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/store/MemoryStore.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"
#include "texts/LanguageManager.h"

using testing_support::TestEngine;

namespace {

// Ten texts for eight positions of a language file, since Load1 and Load2 share one string and so
// do Buy1 and Buy2. The ninth position, the word for loading, goes to the store instead.
const std::vector<std::string> kManaged = {"UI/Load1", "UI/Load2", "UI/Daily",   "UI/Exit",      "UI/Buy1",
                                           "UI/Buy2",  "UI/Saved", "UI/NoPlace", "UI/Languages", "UI/RateUs"};

// FriBidi's own display form of a logical-order Arabic line, for a right-to-left paragraph.
std::string fribidiDisplay(const std::string& logical) {
  std::vector<FriBidiChar> in(logical.size() + 1), out(logical.size() + 1);
  const FriBidiStrIndex length = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, logical.data(),
                                                            static_cast<FriBidiStrIndex>(logical.size()), in.data());
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  fribidi_log2vis(in.data(), length, &direction, out.data(), nullptr, nullptr, nullptr);
  out.resize(static_cast<std::size_t>(length));
  // Where lam and alef merge into one ligature, FriBidi leaves a fill character in the freed
  // place; left in, it would count as a character of the expected string.
  std::erase(out, FriBidiChar{FRIBIDI_CHAR_FILL});
  // Up to four bytes for each code point, plus the zero that FriBidi writes at the end; the resize
  // below cuts the string to the length it returns.
  std::string utf8(out.size() * 4 + 1, '\0');
  utf8.resize(static_cast<std::size_t>(fribidi_unicode_to_charset(
      FRIBIDI_CHAR_SET_UTF8, out.data(), static_cast<FriBidiStrIndex>(out.size()), utf8.data())));
  return utf8;
}

// The language manager on a small scene that wires all nine positions, with the game's
// language files and, first, the test's own (suffixes "_five", "_ten", "_broken").
class LanguageManagerTest : public ::testing::Test {
 protected:
  void start() {
    game().load("LanguageFixture");
    game().frames(1);
  }
  // A new run of the game on the stored entries given (one engine lives at a time).
  void restart(const std::map<std::string, std::string>& entries) {
    // Assigning alone would build the new engine before destroying the old one, so the old one
    // goes first.
    engine_.reset();
    engine_ = std::make_unique<TestEngine>(540, 960, kRoots);
    for (const auto& [key, value] : entries) game().store().setString(key, value);
    start();
  }
  TestEngine& game() { return *engine_; }
  LanguageManager& manager() { return *game().node("Texts").getComponent<LanguageManager>(); }
  std::string stored(const std::string& key) { return game().store().getString(key, "<none>"); }

 private:
  // Declared before engine_ because members are initialised in this order and engine_ is built
  // from these roots.
  const std::vector<std::filesystem::path> kRoots{std::filesystem::path(MIRELLE_TESTS_DIR) / "fixtures/texts"};
  std::unique_ptr<TestEngine> engine_ = std::make_unique<TestEngine>(540, 960, kRoots);
};

}  // namespace

TEST_F(LanguageManagerTest, AFirstStartIsEnglishWithTheRegularFontAndTheEnglishFlag) {
  start();
  EXPECT_EQ(stored("language"), "_eng");
  EXPECT_EQ(stored("Flag"), "flag_eng");
  EXPECT_EQ(stored("loadingText"), "Loading...");
  EXPECT_EQ(game().sprite("UI/Flag"), "flag_eng");
  EXPECT_EQ(game().text("UI/Load2"), "Load");
  EXPECT_EQ(game().text("UI/Exit"), "Do you really want to exit?");
  EXPECT_EQ(game().text("UI/RateUs"), "Rate us");
  for (const auto& path : kManaged) EXPECT_EQ(game().font(path), "regular") << path;
  EXPECT_FALSE(game().logged("Error XML parssing"));
}

TEST_F(LanguageManagerTest, TheFontFollowsTheSubstringRule) {
  start();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"_ko", "korean"},  {"_ru", "fallback"}, {"_eng", "regular"}, {"_srb", "fallback"}, {"_tr", "fallback"},
      {"_de", "regular"}, {"_jp", "fallback"}, {"_ar", "fallback"}, {"_pt", "regular"}};
  // One engine runs through the whole list, so each font has to replace the one before: "_eng"
  // must bring back regular after the fallback of "_ru".
  for (const auto& [suffix, font] : cases) {
    manager().LoadLanguage(suffix);
    for (const auto& path : kManaged) EXPECT_EQ(game().font(path), font) << suffix << " " << path;
    EXPECT_EQ(stored("language"), suffix);
  }
  EXPECT_EQ(game().font("UI/Other/Hidden"), "") << "a text the manager does not manage keeps its font";
  // The last language read was "_pt", whose font is regular, so the korean font seen here is not
  // the language's.
  game().run("call UI/Other FontChanger.ChangeFont");
  EXPECT_EQ(game().font("UI/Other/Hidden"), "korean") << "FontChanger reaches hidden texts too";
}

TEST_F(LanguageManagerTest, ASuffixWithoutAFileIsStoredAndChangesNothingElse) {
  start();
  manager().LoadLanguage("_ru");
  const std::string russian = game().text("UI/Exit");
  manager().LoadLanguage("_xx");
  EXPECT_EQ(stored("language"), "_xx");
  // With no file to read, the Russian texts and font stay; after the restart below there is
  // nothing to keep, and the scene's own text shows.
  EXPECT_EQ(game().text("UI/Exit"), russian);
  EXPECT_EQ(game().font("UI/Exit"), "fallback");

  restart({{"language", "_xx"}});
  EXPECT_EQ(game().text("UI/Exit"), "scene exit") << "the next start finds no file either";
  EXPECT_EQ(stored("language"), "_xx");
}

TEST_F(LanguageManagerTest, NineChildrenFillEveryTextAndATenthChangesNothing) {
  start();
  manager().LoadLanguage("_ten");
  EXPECT_EQ(game().text("UI/Load1"), "ten load") << "markup inside an element is dropped";
  EXPECT_EQ(game().text("UI/Load2"), "ten load");
  EXPECT_EQ(game().text("UI/Daily"), "ten daily");
  EXPECT_EQ(game().text("UI/Buy2"), "ten buy");
  EXPECT_EQ(game().text("UI/RateUs"), "ten rate us");
  EXPECT_EQ(stored("loadingText"), "ten loading");
  for (const auto& path : kManaged) EXPECT_NE(game().text(path), "ten extra") << path;
  EXPECT_FALSE(game().logged("Error XML parssing"));
}

TEST_F(LanguageManagerTest, FiveChildrenSetTheFirstFourPositionsAndLogTheRest) {
  start();
  // The children have indexes 0 to 4. Positions 1 to 4 are written, position 5 finds no child and
  // ends the work, and position 0, which comes last, is not reached.
  manager().LoadLanguage("_five");
  EXPECT_EQ(game().text("UI/Load1"), "five load");
  EXPECT_EQ(game().text("UI/Daily"), "five daily");
  EXPECT_EQ(game().text("UI/Exit"), "five exit");
  EXPECT_EQ(game().text("UI/Buy1"), "five buy");
  EXPECT_EQ(game().text("UI/Buy2"), "five buy");
  EXPECT_EQ(game().text("UI/Saved"), "Your design has been saved!") << "kept from the English file";
  EXPECT_EQ(game().text("UI/RateUs"), "Rate us");
  EXPECT_EQ(stored("loadingText"), "Loading...") << "position 0 is written only after all eight others";
  EXPECT_TRUE(game().logged("Error XML parssing...."));
}

TEST_F(LanguageManagerTest, ATextElementMissingFromTheSceneEndsTheAssignmentThere) {
  start();
  // Exit is position 3: load and daily are written first, then the null pointer stops the work, so
  // Buy1 at position 4 keeps its English text.
  manager().exit = nullptr;
  manager().LoadLanguage("_ten");
  EXPECT_EQ(game().text("UI/Daily"), "ten daily");
  EXPECT_EQ(game().text("UI/Buy1"), "Do you want to buy this item?");
  EXPECT_TRUE(game().logged("Error XML parssing...."));
}

TEST_F(LanguageManagerTest, MalformedXmlIsLoggedWithItsResourceAndLeavesTheTexts) {
  start();
  manager().LoadLanguage("_broken");
  EXPECT_TRUE(game().logged("\"XML/Language/Language_broken\" is not well-formed XML"));
  EXPECT_EQ(game().text("UI/Load1"), "Load");
  EXPECT_EQ(stored("language"), "_broken") << "the choice is stored before the file is read";
  EXPECT_EQ(stored("loadingText"), "Loading...");
}

TEST_F(LanguageManagerTest, ASuffixThatIsNoPlainNameIsRefusedAndChangesNothing) {
  start();
  // These are turned down before anything is stored, unlike "_xx" above, which is a plain name and
  // is stored although it has no file.
  for (const char* bad : {"/../../privacy_policy", "_eng/../Language_ru", "", "_e n"}) {
    manager().LoadLanguage(bad);
    EXPECT_EQ(stored("language"), "_eng") << bad;
    EXPECT_EQ(LanguageManager::chosenLanguage, "_eng") << bad;
  }
  EXPECT_EQ(game().text("UI/Exit"), "Do you really want to exit?");
  EXPECT_TRUE(game().logged("Refusing the language \"/../../privacy_policy\""));
}

TEST_F(LanguageManagerTest, ArabicIsShapedByLineAndRightAlignedUntilAnotherLanguageIsRead) {
  start();
  manager().LoadLanguage("_ar");
  const std::string question = "هل تريد الخروج حقا؟";
  EXPECT_EQ(game().text("UI/Exit"), fribidiDisplay(question));
  // Guards the comparison above, which would also pass if both the manager and the helper handed
  // the text back unchanged.
  EXPECT_NE(game().text("UI/Exit"), question);
  EXPECT_EQ(stored("loadingText"), fribidiDisplay("جار التحميل..."));
  auto& exit = *game().node("UI/Exit").getComponent<platform::Text>();
  EXPECT_EQ(exit.alignment().horizontal, platform::HorizontalAlign::Right);

  manager().LoadLanguage("_eng");
  EXPECT_EQ(game().text("UI/Exit"), "Do you really want to exit?");
  EXPECT_EQ(exit.alignment().horizontal, platform::HorizontalAlign::Left);
  EXPECT_EQ(stored("loadingText"), "Loading...");
}

TEST_F(LanguageManagerTest, TheStoredFlagIsShownAfterARestart) {
  start();
  manager().SetFlagName(&game().image("UI/Flags/Lang_ko"));
  EXPECT_EQ(stored("Flag"), "flag_ko");
  EXPECT_EQ(game().sprite("UI/Flag"), "flag_ko");

  // Language and flag are restored apart from each other: the font is korean in each case, while a
  // flag name that is none of the choices ends in flag_pt.
  for (const auto& [flag, shown] : std::vector<std::pair<std::string, std::string>>{
           {"flag_ko", "flag_ko"}, {"flag_jp", "flag_pt"}, {"no such flag", "flag_pt"}}) {
    restart({{"language", "_ko"}, {"Flag", flag}});
    EXPECT_EQ(game().sprite("UI/Flag"), shown) << flag << " (BgHolder's flag is no choice)";
    EXPECT_EQ(game().font("UI/Exit"), "korean");
  }
}
