/*
 * Remembers the scene's font and alignment in awake(), and works from those in each refresh(), so
 * switching languages back and forth never builds on an earlier switch. Without a text element or
 * a key, refresh() does nothing.
 */
#include "texts/TextKey.h"

#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/Text.h"
#include "texts/ArabicDisplay.h"
#include "texts/LanguageFont.h"
#include "texts/LocalTexts.h"

namespace {

const platform::Registration<TextKey> kTextKey("TextKey", [](auto& c) { c.field("key", &TextKey::key); });

platform::Font libraryFont(const char* name, const platform::Font& otherwise) {
  return platform::FontLibrary::global().find(name).value_or(otherwise);
}

}  // namespace

void TextKey::awake() {
  text_ = node().getComponent<platform::Text>();
  if (!text_) return;
  sceneFont_ = text_->font() ? text_->font() : platform::FontLibrary::global().regular();
  sceneAlignment_ = text_->alignment();
}

void TextKey::start() { refresh(); }

void TextKey::refresh() {
  if (!text_ || key.empty()) return;
  const std::string& language = LocalTexts::language();
  text_->setText(localText(key));
  text_->setFont(languagefont::fontFor(language, sceneFont_, libraryFont("fallback", sceneFont_),
                                       libraryFont("korean", sceneFont_)));
  // Mirrors the remembered alignment, not the element's current one, which a second refresh would
  // turn back.
  text_->setAlignment(readRightToLeft(language) ? mirrored(sceneAlignment_) : sceneAlignment_);
}

void TextKey::refreshAll() {
  // A TextKey whose awake() has not run yet has no text_ and is skipped here; its start() brings
  // it up to date later.
  for (TextKey* each : platform::engine().tree().findAll<TextKey>(/*includeInactive=*/true)) each->refresh();
}
