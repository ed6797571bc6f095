/*
 * Drives the game through scripted taps, key presses and waits, then reads back the sprites,
 * texts, fonts, positions and stored values that depend on the language. The fixture tests begin
 * in a loaded GameScene; tests that build their own engine can fill the store before the scene
 * loads and so choose the language it starts in. Script pieces are joined with line breaks, and a
 * script that opens the languages panel again first waits for it to close. One test runs the game
 * program twice over the same data folder to check what outlives a restart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/harness/StateDump.h"
#include "platform/scene/Node.h"
#include "platform/store/MemoryStore.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

using testing_support::runGameProgram;
using testing_support::TestEngine;
namespace fs = std::filesystem;

namespace {

const std::string kOpener = "MainCustomGirl/LanguageButton/Icon";
const std::string kExitQuestion = "ExitDialog/Question";
const std::string kTitle = "LanguagesPanel/Title";
// Finger positions on a 540 x 960 screen: the languages button and flags on the open panel.
const char* const kOpenLanguages = "tap 405 135\nwait 0.5";
const char* const kTapKorean = "tap 125 592";
const char* const kTapArabic = "tap 125 485";
const char* const kTapEnglish = "tap 125 270";
const char* const kTapClose = "tap 410 802\nwait 1.1";
// isOpen is checked right after a tap, but active only after this wait; scripts that open the
// panel again run it first.
const char* const kClosed = "wait 1.1";  // a chosen language closes the panel

class TextsScene : public ::testing::Test {
 protected:
  void SetUp() override {
    game.load("GameScene");
    game.frames(1);
  }
  TestEngine game;
};

}  // namespace

TEST_F(TextsScene, AFingerChoosesALanguageOnThePanelAndItsFlagGoesOnTheOpener) {
  EXPECT_EQ(game.sprite(kOpener), "flag_eng");
  game.run(kOpenLanguages);
  EXPECT_TRUE(game.isOpen("LanguagesPanel"));
  game.run(kTapKorean);
  EXPECT_FALSE(game.isOpen("LanguagesPanel")) << "a choice closes the panel";
  EXPECT_EQ(game.store().getString("language", ""), "_ko");
  EXPECT_EQ(game.store().getString("Flag", ""), "flag_ko");
  EXPECT_EQ(game.sprite(kOpener), "flag_ko");
  EXPECT_EQ(game.font(kExitQuestion), "korean");
  EXPECT_EQ(game.text(kExitQuestion), "정말 종료하시겠어요?");
  EXPECT_EQ(game.font(kTitle), "korean");
  EXPECT_EQ(game.text("DailyReward/Title"), "일일 보상!");
  EXPECT_EQ(game.text("DressLoading/Slot3/LoadSave3/Label"), "불러오기");
  game.run(std::string(kClosed) + "\n" + kOpenLanguages + "\n" + kTapArabic);
  EXPECT_EQ(game.font(kTitle), "fallback");
  // text() gives the word as it is drawn, not as it is typed: each letter in its joined shape,
  // last letter first. So the string starts with U+FE95, the word's final letter, and ends with
  // U+FE8D, its first.
  EXPECT_EQ(game.text(kTitle), "\uFE95\uFE8E\uFED0\uFEE0\uFEDF\uFE8D") << "اللغات, joined and right to left";
  game.run(std::string(kClosed) + "\n" + kOpenLanguages + "\n" + kTapEnglish);
  EXPECT_EQ(game.font(kTitle), "regular");
  game.run(kClosed);
  EXPECT_FALSE(game.active("LanguagesPanel"));
}

TEST(TextsAtStart, TheOpenerShowsTheStoredLanguagesFlagThenTheOneAFingerChooses) {
  struct Case {
    const char* language;
    const char* storedFlag;  // null: none stored
    const char* shown;
    const char* why;
  };
  // A language that has a button decides the flag: "_ar" with "flag_eng" stored shows "flag_ar".
  // The stored flag counts only in the last row, where no button matches.
  const std::vector<Case> cases = {
      {"_ar", "flag_ar", "flag_ar", "stored together"},
      {"_ar", "flag_eng", "flag_ar", "the game stopped between the language's save and the flag's"},
      {"_jp", nullptr, "flag_jp", "no flag stored"},
      {"_ko", "flag_korea_old", "flag_ko", "a flag picture renamed since"},
      {"_xx", "flag_ru", "flag_ru", "a language no button chooses keeps the stored flag"},
  };
  for (const auto& c : cases) {
    TestEngine game;
    game.store().setString("language", c.language);
    if (c.storedFlag) game.store().setString("Flag", c.storedFlag);
    game.load("GameScene");
    game.frames(1);
    EXPECT_EQ(game.sprite(kOpener), c.shown) << c.language << ": " << c.why;
    game.run(std::string(kOpenLanguages) + "\n" + kTapKorean);
    EXPECT_EQ(game.sprite(kOpener), "flag_ko") << c.language << ": the flag a finger chose";
    EXPECT_EQ(game.store().getString("Flag", ""), "flag_ko");
  }
}

// Numbered rows read the way the language does: in Arabic the daily ladder's first day (with
// today's mark) and the first save slot are at the right; the digits and pictures stay as
// they are. A language chosen on the panel lays them out again, both ways.
TEST(TextsAtStart, NumberedRowsStartWhereTheLanguageIsReadFrom) {
  for (const std::string language : {"_eng", "_ar"}) {
    TestEngine game;
    game.store().deleteKey("Reward");
    game.store().setString("language", language);
    game.load("GameScene");
    game.run("wait 1.5\nexpect popup DailyReward");
    const bool rightToLeft = language == "_ar";
    auto x = [&](const std::string& path) { return platform::screenRect(game.node(path)).x; };
    // Comparing the result of > with rightToLeft covers both languages in one line: the first day
    // must be right of the fifth for "_ar" and must not be for "_eng".
    EXPECT_EQ(x("DailyReward/Numbers/Number1") > x("DailyReward/Numbers/Number5"), rightToLeft) << language;
    EXPECT_EQ(x("DailyReward/Slots/Slot1") > x("DailyReward/Slots/Slot2"), rightToLeft) << language;
    EXPECT_FLOAT_EQ(x("DailyReward/Day1/Today"), x("DailyReward/Slots/Slot1")) << language;
    game.run("press DailyReward/CollectButton\nwait 2.5\npress MainCustomGirl/LoadButton\nwait 1.5");
    EXPECT_EQ(x("DressLoading/Slot1") > x("DressLoading/Slot2"), rightToLeft) << language;
    EXPECT_EQ(x("DressLoading/Slot3") > x("DressLoading/Slot4"), rightToLeft) << language;
    // Kept before the language changes, because the row is then laid out the other way and the
    // first slot should land where the second was.
    const float secondSlot = x("DressLoading/Slot2");

    // The opener and the flags are tapped by position, so the load popup has to be gone first, and
    // the languages panel too before the load button is pressed again.
    game.run(std::string("press DressLoading/BackButton\nwait 2\nexpect popup none\n") + kOpenLanguages + "\n" +
             (rightToLeft ? kTapEnglish : kTapArabic) + "\n" + kClosed +
             "\nexpect popup none\npress MainCustomGirl/LoadButton\nwait 1.5");
    EXPECT_EQ(game.store().getString("language", ""), rightToLeft ? "_eng" : "_ar");
    EXPECT_NEAR(x("DressLoading/Slot1"), secondSlot, 0.5) << language << ": the other language's way round";
  }
}

TEST_F(TextsScene, TheCurrentLanguageIsMarkedOnThePanel) {
  auto marked = [this] {
    std::vector<std::string> out;
    // Each child needs a node named Current. activeInHierarchy also takes in the parents, so the
    // list means something only while the panel is open; with the panel inactive it is empty.
    for (const auto& button : game.node("LanguagesPanel/Flags").children())
      if (button->child("Current")->activeInHierarchy()) out.push_back(button->name());
    return out;
  };
  game.run(kOpenLanguages);
  EXPECT_EQ(marked(), std::vector<std::string>{"Lang_eng"});
  game.run(std::string(kTapKorean) + "\n" + kClosed + "\n" + kOpenLanguages);
  EXPECT_EQ(marked(), std::vector<std::string>{"Lang_ko"});
  game.run(kTapClose);
  EXPECT_FALSE(game.active("LanguagesPanel")) << "its close button closes it without a choice";
}

TEST_F(TextsScene, TheLanguageNamesOfOneScriptShareOneFont) {
  const std::map<std::string, std::string> fontOfScript = {
      {"latin", "regular"}, {"other", "fallback"}, {"hangul", "korean"}};
  const std::map<std::string, std::string> script = {
      {"_eng", "latin"}, {"_srb", "latin"}, {"_pl", "latin"}, {"_tr", "latin"}, {"_es", "latin"},
      {"_fr", "latin"},  {"_de", "latin"},  {"_it", "latin"}, {"_pt", "latin"}, {"_ru", "other"},
      {"_el", "other"},  {"_zh", "other"},  {"_jp", "other"}, {"_ar", "other"}, {"_ko", "hangul"}};
  // The panel isn't opened here: the names have their fonts once the scene has run a frame, each
  // by the script of its own name and not by the language in use.
  for (const auto& [suffix, itsScript] : script)
    EXPECT_EQ(game.font("LanguagesPanel/Flags/Lang" + suffix + "/Name"), fontOfScript.at(itsScript)) << suffix;
}

TEST_F(TextsScene, KeyedTextsFollowTheChosenLanguageInItsFont) {
  game.run(kOpenLanguages);
  game.run(kTapKorean);
  // The script opens none of these three panels, so a language choice has to reach texts that
  // aren't on show as well.
  EXPECT_EQ(game.text("PhotoPanel/Title"), "내 사진");
  EXPECT_EQ(game.font("PhotoPanel/Title"), "korean");
  EXPECT_EQ(game.text("ContinuePrompt/Text"), "지난번 스타일을 이어서 할까요?");
  EXPECT_EQ(game.text("PrivacyPanel/Panel/Title"), "개인정보 처리방침");
  game.run(std::string(kClosed) + "\n" + kOpenLanguages + "\n" + kTapArabic);
  EXPECT_EQ(game.text("PhotoPanel/Title"), "\uFEDA\uFE97\uFEAD\uFEEE\uFEBB") << "صورتك, joined and right to left";
  EXPECT_EQ(game.font("PhotoPanel/Title"), "fallback");
  game.run(std::string(kClosed) + "\n" + kOpenLanguages + "\n" + kTapEnglish);
  EXPECT_EQ(game.text("PhotoPanel/Title"), "Your photo");
  EXPECT_EQ(game.font("PhotoPanel/Title"), "regular");
}

TEST_F(TextsScene, TheBackKeyClosesTheLanguagesPanelAndAsksNothingElse) {
  game.run(kOpenLanguages);
  // One press may do one thing only: if it also reached the exit question, closing the panel would
  // open that dialog. The second press comes after the closing wait, when the panel no longer
  // takes it.
  game.run("key escape");
  EXPECT_FALSE(game.isOpen("LanguagesPanel"));
  EXPECT_FALSE(game.isOpen("ExitDialog")) << "the press that closed the panel is taken";
  game.run("wait 1.1\nkey escape");
  EXPECT_TRUE(game.isOpen("ExitDialog"));
}

TEST(TextsAcrossRestarts, TheChosenFlagIsShownAfterARestartOfTheGame) {
  const fs::path data = testing_support::freshFolder("texts-restart");
  const fs::path out = testing_support::freshFolder("texts-restart-out");
  // The two runs share the data folder and must keep this order, as the second depends on what the
  // first saved. EXPECT lets the test go on after a failure, so both folders are still removed.
  EXPECT_EQ(runGameProgram("texts", "russian_first_run.txt", data, out), 0);
  EXPECT_EQ(runGameProgram("texts", "russian_second_run.txt", data, out), 0);
  fs::remove_all(data);
  fs::remove_all(out);
}

TEST(LoadingScene, ShowsTheStoredWordForLoadingInItsLanguagesFont) {
  {
    // The block destroys this engine before the second one is built.
    TestEngine game;
    game.load("Loading");
    game.frames(1);
    EXPECT_EQ(game.text("LoadingScreen/LoadingText"), "Loading...") << "nothing stored yet: the scene's text";
  }
  TestEngine game;
  game.store().setString("language", "_ko");
  // Both keys are set before the load: the word comes from loadingText, already translated, and
  // the font follows the language.
  game.store().setString("loadingText", "로딩 중...");
  game.load("Loading");
  game.frames(1);
  EXPECT_EQ(game.text("LoadingScreen/LoadingText"), "로딩 중...");
  EXPECT_EQ(game.font("LoadingScreen/LoadingText"), "korean");
}
