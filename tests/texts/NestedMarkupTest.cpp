// Texts nested far deeper than any real file: each reader refuses them with its resource
// named, and the game starts with the scene's texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Error.h"
#include "platform/store/MemoryStore.h"
#include "platform/xml/XmlText.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"
#include "texts/LanguageFile.h"
#include "texts/PrivacyPolicyFile.h"
#include "texts/TextsFile.h"

namespace fs = std::filesystem;

namespace {

// Builds the opening and closing tags side by side: nested(2, "x") gives <i><i>x</i></i>. Each
// level adds 7 characters, so a depth of 30000 makes a text of about 210 kB.
std::string nested(int depth, const std::string& inner) {
  std::string open, close;
  for (int i = 0; i < depth; ++i) {
    open += "<i>";
    close += "</i>";
  }
  return open + inner + close;
}

std::string languageFile(int depth) { return "<Language><a>" + nested(depth, "deep") + "</a><b>Load</b></Language>"; }
std::string textsFile(int depth) { return "<Texts><text key=\"k\">" + nested(depth, "deep") + "</text></Texts>"; }
std::string policyFile(int depth) {
  return "<resources><string name=\"privacy_policy_body_text\">" + nested(depth, "deep") + "</string></resources>";
}

// One text reader under test: `file` builds an input of a given depth, `read` parses it, and
// `resource` is the name its error must quote. Both are plain function pointers, so the lambdas in
// the table cannot capture anything.
struct Reader {
  const char* name;
  const char* resource;
  std::string (*file)(int depth);
  void (*read)(const std::string& xml);
};

// Each resource name stands twice in a row, as the field and inside the lambda, and the two must
// agree or the check of the message fails. The order matters too: the test of the fuzz inputs
// picks rows 0 and 2 by index.
const Reader kReaders[] = {
    {"language file", "XML/Language/Language_deep", languageFile,
     [](const std::string& xml) { readLanguageTexts(xml, "XML/Language/Language_deep"); }},
    {"texts file", "XML/Language/Texts_deep", textsFile,
     [](const std::string& xml) { readKeyedTexts(xml, "XML/Language/Texts_deep"); }},
    {"policy", "privacy_policy", policyFile,
     [](const std::string& xml) {
       PrivacyPolicyTexts texts;
       readPrivacyPolicy(xml, "privacy_policy", texts);
     }},
};

// The temporary stream is flushed and closed at the end of its statement, so the file is complete
// when the function returns.
void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

TEST(NestedMarkup, EachReaderTakesTheCapAndRefusesDeeperWithItsResourceNamed) {
  for (const Reader& reader : kReaders) {
    // The element that holds the text counts as a level as well: with a cap of 256, 255 inner tags
    // make 256 elements and pass, while 256 make 257 and are refused.
    EXPECT_NO_THROW(reader.read(reader.file(platform::kMaxXmlTextDepth - 1))) << reader.name;
    // The first depth is the smallest refused; the second is deep enough to overflow the stack of
    // a reader that recursed without a limit.
    for (int depth : {platform::kMaxXmlTextDepth, 30000}) {
      try {
        reader.read(reader.file(depth));
        ADD_FAILURE() << reader.name << " took a text nested " << depth << " deep";
      } catch (const platform::PlatformError& e) {
        const std::string what = e.what();
        // The limit is spelled out here, not built from kMaxXmlTextDepth, so a new cap needs this
        // text changed too.
        EXPECT_NE(what.find("nested deeper than 256 elements"), std::string::npos) << what;
        EXPECT_NE(what.find(std::string("\"") + reader.resource + "\""), std::string::npos) << what;
      }
    }
  }
}

TEST(NestedMarkup, TheTextOfAnElementIsGatheredInDocumentOrder) {
  pugi::xml_document document;
  // The letters lie before, inside and after child elements, in a CDATA section and two levels
  // down; the empty z adds nothing. A reader that took the direct text first would give "ae" at
  // the start.
  ASSERT_TRUE(document.load_string("<r>a<x>b<y>c</y><![CDATA[d]]></x><z/>e<w><v>f</v></w></r>"));
  EXPECT_EQ(platform::textContent(document.document_element()), "abcdef");
}

TEST(NestedMarkup, TheGameStartsWithTheScenesTextsWhenTheLanguageAndPolicyNestTooDeep) {
  const fs::path root = testing_support::freshFolder("nested-markup");
  write(root / "resources/XML/Language/Language_deep.xml", languageFile(30000));
  write(root / "resources/XML/Language/Texts_deep.xml", textsFile(30000));
  write(root / "resources/privacy_policy.xml", policyFile(30000));
  {
    testing_support::TestEngine game(540, 960, {root});
    // The setting is the suffix of the two language files written above, and it has to be in the
    // store before the scene loads.
    game.store().setString("language", "_deep");
    game.load("GameScene");
    game.frames(120);  // the policy's background read is done
    EXPECT_EQ(game.text("ExitDialog/Question"), "Do you really want to exit?");
    EXPECT_EQ(game.text("PhotoPanel/Title"), "Your photo") << "a key with no readable text shows English";
    EXPECT_EQ(game.text("PrivacyPanel/Panel/Viewport/Content/Body"), "");
    EXPECT_TRUE(game.logged("\"XML/Language/Language_deep\": the text at byte"));
    EXPECT_TRUE(game.logged("\"privacy_policy\": the text at byte"));
  }
  // The engine ended with the block above, so the game is no longer using the folder.
  fs::remove_all(root);
}

// The fuzz targets' committed inputs: each is refused as a reading error, not a crash.
TEST(NestedMarkup, TheFuzzTargetsInputsAreRefusedAsReadingErrors) {
  const fs::path inputs = fs::path(MIRELLE_TESTS_DIR) / "fixtures/fuzz";
  int files = 0;
  for (const auto& [folder, reader] : {std::pair{"language", &kReaders[0]}, std::pair{"privacy", &kReaders[2]}}) {
    for (const auto& entry : fs::directory_iterator(inputs / folder)) {
      ++files;
      EXPECT_THROW(reader->read(testing_support::readFile(entry.path())), platform::PlatformError) << entry.path();
    }
  }
  // Empty folders would leave the loop with nothing checked, so the total over both must reach
  // two.
  EXPECT_GE(files, 2);
}
