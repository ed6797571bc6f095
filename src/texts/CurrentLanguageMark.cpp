/*
 * Compares its suffix with the language manager's static chosenLanguage on enabling and at each
 * update, so a language change needs no notification.
 */
#include "texts/CurrentLanguageMark.h"

#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "texts/LanguageManager.h"

namespace {

const platform::Registration<CurrentLanguageMark> kCurrentLanguageMark("CurrentLanguageMark", [](auto& c) {
  c.required("suffix", &CurrentLanguageMark::suffix).required("mark", &CurrentLanguageMark::mark);
});

}  // namespace

void CurrentLanguageMark::onEnable() { follow(); }

void CurrentLanguageMark::update() { follow(); }

void CurrentLanguageMark::follow() const {
  const bool current = LanguageManager::chosenLanguage == suffix;
  // The mark is touched only when its state differs, not at every update.
  if (mark && mark->activeSelf() != current) mark->setActive(current);
}
