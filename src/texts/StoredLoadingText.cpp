/*
 * At start, puts the stored loading word and a font for the stored language on the label. Without
 * a label or a stored word it changes neither text nor font.
 */
#include "texts/StoredLoadingText.h"

#include "platform/Engine.h"
#include "platform/scene/Registration.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "texts/LanguageFont.h"
#include "texts/LanguageManager.h"

namespace {

const platform::Registration<StoredLoadingText> kStoredLoadingText("StoredLoadingText", [](auto& c) {
  c.field("text", &StoredLoadingText::text);
  c.field("regularFont", &StoredLoadingText::regularFont);
  c.field("fallBackFont", &StoredLoadingText::fallBackFont);
  c.field("koreanFont", &StoredLoadingText::koreanFont);
});

}  // namespace

void StoredLoadingText::start() {
  const auto& store = platform::engine().store();
  if (!text || !store.hasKey("loadingText")) return;
  text->setText(store.getString("loadingText", text->text()));
  // When no language is stored, the language manager's current choice decides the font.
  const std::string language = store.getString("language", LanguageManager::chosenLanguage);
  text->setFont(languagefont::fontFor(language, regularFont, fallBackFont, koreanFont));
}
