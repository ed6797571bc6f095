/*
 * Feeds short strings to the reader of a language file and to the check on language suffixes. The
 * reader gives one string per child of the root, or throws an error that names the resource.
 */
#include <gtest/gtest.h>

#include "platform/Error.h"
#include "texts/LanguageFile.h"

TEST(LanguageFile, ReadsTheTextOfEveryChildOfTheRootInOrderWithMarkupRemoved) {
  const auto texts = readLanguageTexts(
      "<?xml version=\"1.0\"?><!-- a note --><L><zero>Loading...</zero><one>a <b>bold</b> word</one>"
      "<two><![CDATA[x < y]]></two>text between<three/></L>",
      "XML/Language/Language_test");
  // An empty element still yields an empty string, so an element's place stays its index; the
  // loose text between the third and fourth children adds no entry.
  EXPECT_EQ(texts, (std::vector<std::string>{"Loading...", "a bold word", "x < y", ""}));
}

TEST(LanguageFile, MalformedXmlNamesTheResource) {
  for (const char* xml : {"<L><a>open</L>", "", "just text", "<L><a>x</a>"}) {
    try {
      readLanguageTexts(xml, "XML/Language/Language_bad");
      ADD_FAILURE() << "accepted: " << xml;
    } catch (const platform::PlatformError& e) {
      EXPECT_NE(std::string(e.what()).find("\"XML/Language/Language_bad\" is not well-formed XML"), std::string::npos)
          << e.what();
    }
  }
}

TEST(LanguageFile, OnlyPlainNamesAreLanguageSuffixes) {
  for (const char* plain : {"_eng", "_ar", "_ko", "_srb", "_zh_TW", "x1"})
    EXPECT_TRUE(isPlainLanguageSuffix(plain)) << plain;
  for (const char* bad : {"", "_eng/../../privacy_policy", "../x", "_e n", "_eng.xml", "/etc", "_\xC3\xA9", "_a\\b"})
    EXPECT_FALSE(isPlainLanguageSuffix(bad)) << bad;
}
