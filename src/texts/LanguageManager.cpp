#include "texts/LanguageManager.h"

#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/io/Resources.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "texts/ArabicDisplay.h"
#include "texts/LanguageFile.h"
#include "texts/LanguageFont.h"
#include "texts/LocalTexts.h"
#include "texts/TextKey.h"

namespace {

const platform::Registration<LanguageManager> kLanguageManager("LanguageManager", [](auto& c) {
  c.field("regularFont", &LanguageManager::regularFont);
  c.field("fallBackFont", &LanguageManager::fallBackFont);
  c.field("koreanFont", &LanguageManager::koreanFont);
  c.field("loadButtons", &LanguageManager::loadButtons);
  c.field("dailyReward", &LanguageManager::dailyReward);
  c.field("exit", &LanguageManager::exit);
  c.field("buyItem", &LanguageManager::buyItem);
  c.field("saved", &LanguageManager::saved);
  c.field("noPlace", &LanguageManager::noPlace);
  c.field("languages", &LanguageManager::languages);
  c.field("rateUs", &LanguageManager::rateUs);
  c.field("flag", &LanguageManager::flag);
  c.field("engFlag", &LanguageManager::engFlag);
  c.field("flags", &LanguageManager::flags);
  c.op("LoadLanguage", &LanguageManager::LoadLanguage);
  c.op("SetFlagName", &LanguageManager::SetFlagName);
  c.op("setFont", &LanguageManager::setFont);
});

const char* const kLanguageKey = "language";
const char* const kFlagKey = "Flag";
const char* const kLoadingTextKey = "loadingText";
const char* const kEnglish = "_eng";
const char* const kArabic = "_ar";
const char* const kLanguageFiles = "XML/Language/Language";

// Position 0 of a language file goes to the store, the others to the menus' texts.
constexpr std::size_t kLoadingTextPosition = 0;

platform::KeyValueStore& store() { return platform::engine().store(); }

// Turns a short file into a PlatformError, which assignPositions catches together with an element
// that is not set.
const std::string& position(const std::vector<std::string>& positions, std::size_t index) {
  if (index >= positions.size())
    throw platform::PlatformError("the language file has no position " + std::to_string(index));
  return positions[index];
}

// The language a button of the panel chooses: the suffix its press loads ("" for none).
std::string languageChosenBy(const platform::Image& flagImage) {
  const auto* button = flagImage.node().getComponent<platform::Button>();
  if (!button) return "";
  for (const auto& call : button->onClick().calls()) {
    const auto* suffix = std::get_if<std::string>(&call.argument);
    if (suffix && dynamic_cast<LanguageManager*>(call.target) && call.operation &&
        call.operation->name == "LoadLanguage")
      return *suffix;
  }
  return "";
}

}  // namespace

platform::Font LanguageManager::currentFont;
std::string LanguageManager::chosenLanguage = kEnglish;

void LanguageManager::awake() {
  // Entries are not checked when they are collected; showStoredFlag skips null ones.
  flagImages.clear();
  if (!flags) return;
  for (const auto& child : flags->children())
    if (child->name() != "BgHolder") flagImages.push_back(child->getComponent<platform::Image>());
}

// A first start is English with the English flag; LoadLanguage stores the language with it.
void LanguageManager::start() {
  // Has to be read before LoadLanguage, which writes this key and would make a first start look
  // like a later one.
  const bool firstStart = !store().hasKey(kLanguageKey);
  if (firstStart) store().setString(kFlagKey, engFlag ? engFlag->spriteName() : "");
  LoadLanguage(store().getString(kLanguageKey, kEnglish));
  // Repeated here because LoadLanguage returns before setting the font when it refuses the suffix
  // or finds no file.
  currentFont = GetFont();
  setFont();
  if (!firstStart)
    showStoredFlag();
  else if (flag && engFlag)
    flag->setSprite(engFlag->sprite());
}

// The stored flag when it is one of the chosen language's buttons, else that language's first
// flag: the flag is stored apart from the language (a game stopped between the two saves, a
// picture renamed since), and the opener must never show another language than the one in
// use. A language no button chooses keeps the stored flag of any button.
void LanguageManager::showStoredFlag() {
  if (!flag) return;
  std::vector<platform::Image*> ownFlags;
  for (platform::Image* image : flagImages)
    if (image && languageChosenBy(*image) == chosenLanguage) ownFlags.push_back(image);
  const std::string stored = store().getString(kFlagKey, "");
  platform::Image* shown = ownFlags.empty() ? nullptr : ownFlags.front();
  for (platform::Image* image : ownFlags.empty() ? flagImages : ownFlags)
    if (image && image->spriteName() == stored) shown = image;
  if (shown) flag->setSprite(shown->sprite());
}

void LanguageManager::LoadLanguage(const std::string& l) {
  if (!isPlainLanguageSuffix(l)) {
    platform::debugLog("Refusing the language \"" + l +
                       "\": a language suffix is made of letters, digits and underscores only");
    return;
  }
  chosenLanguage = l;
  store().setString(kLanguageKey, l);
  store().save();
  const std::string resource = kLanguageFiles + l;
  const auto file = platform::engine().resources().loadText(resource);
  if (!file) return;
  currentFont = GetFont();
  setFont();
  LocalTexts::apply(l);
  TextKey::refreshAll();
  std::vector<std::string> positions;
  try {
    positions = readLanguageTexts(*file, resource);
  } catch (const platform::PlatformError& e) {
    platform::debugLog(e.what());
    return;
  }
  const auto assigned = assignPositions(positions);
  const bool arabic = store().getString(kLanguageKey, "") == kArabic;
  if (arabic) shapeForArabic(assigned, positions);
  applyDirection(arabic);
}

// Positions 1 to 8 in order, then position 0 into the store. A missing position or an
// element the scene did not wire ends the assignment there: what was set stays set.
std::vector<platform::Text*> LanguageManager::assignPositions(const std::vector<std::string>& positions) {
  std::vector<platform::Text*> assigned;
  // With five child elements, positions 0 to 4 exist: buyItem still gets its text, then saved asks
  // for position 5 and throws. The later texts and the stored loading text are then not touched by
  // this method.
  auto put = [&](platform::Text* text, std::size_t index) {
    if (!text) throw platform::PlatformError("a text element of position " + std::to_string(index) + " is not set");
    text->setText(position(positions, index));
    assigned.push_back(text);
  };
  try {
    for (platform::Text* text : loadButtons) put(text, 1);
    put(dailyReward, 2);
    put(exit, 3);
    for (platform::Text* text : buyItem) put(text, 4);
    put(saved, 5);
    put(noPlace, 6);
    put(languages, 7);
    put(rateUs, 8);
    store().setString(kLoadingTextKey, position(positions, kLoadingTextPosition));
    store().save();
  } catch (const platform::PlatformError&) {
    platform::debugLog("Error XML parssing....");
  }
  return assigned;
}

// Only the texts this file set are shaped: a text left from an earlier Arabic load is
// shaped already, and shaping it again would turn its words around.
void LanguageManager::shapeForArabic(const std::vector<platform::Text*>& assigned,
                                     const std::vector<std::string>& positions) {
  for (platform::Text* text : assigned) text->setText(shapedForDisplay(text->text()));
  if (!positions.empty()) store().setString(kLoadingTextKey, shapedForDisplay(positions[kLoadingTextPosition]));
  store().save();
}

// Right-to-left texts start at the right: texts the scene aligns left are aligned right.
void LanguageManager::applyDirection(bool rightToLeft) {
  for (platform::Text* text : managedTexts()) {
    if (!text) continue;
    // try_emplace records the alignment only on the first visit and later returns that same value.
    // A text the scene aligns left goes right for Arabic, stays right if Arabic is loaded again,
    // and returns to left for English.
    const auto scene = sceneAlignments_.try_emplace(text, text->alignment()).first->second;
    text->setAlignment(rightToLeft ? mirrored(scene) : scene);
  }
}

void LanguageManager::SetFlagName(platform::Image* n) {
  if (!n) return;
  store().setString(kFlagKey, n->spriteName());
  store().save();
  if (flag) flag->setSprite(n->sprite());
}

platform::Font LanguageManager::GetFont() const {
  return languagefont::fontFor(chosenLanguage, regularFont, fallBackFont, koreanFont);
}

void LanguageManager::setFont() {
  for (platform::Text* text : managedTexts())
    if (text) text->setFont(currentFont);
}

// Elements the scene left unset are included as null, so callers have to test each pointer.
std::vector<platform::Text*> LanguageManager::managedTexts() const {
  std::vector<platform::Text*> texts(loadButtons.begin(), loadButtons.end());
  texts.push_back(dailyReward);
  texts.push_back(exit);
  texts.insert(texts.end(), buyItem.begin(), buyItem.end());
  for (platform::Text* text : {saved, noPlace, languages, rateUs}) texts.push_back(text);
  return texts;
}
