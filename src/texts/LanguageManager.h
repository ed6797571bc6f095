#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Forward.h"
#include "platform/scene/Component.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"

// The game's language: the chosen suffix ("_eng", "_ar", "_ko"...) kept under "language",
// the menu texts read by position from "XML/Language/Language" + suffix, the font that
// covers the language's script, Arabic shaped for display, and the chosen flag ("Flag").
class LanguageManager : public platform::Component {
 public:
  platform::Font regularFont;                // languages in neither list below
  platform::Font fallBackFont;               // the languages of languagefont::badLanguages
  platform::Font koreanFont;                 // the languages of languagefont::badLanguages2
  std::vector<platform::Text*> loadButtons;  // position 1, every one
  platform::Text* dailyReward = nullptr;     // position 2
  platform::Text* exit = nullptr;            // position 3
  std::vector<platform::Text*> buyItem;      // position 4, every one
  platform::Text* saved = nullptr;           // position 5
  platform::Text* noPlace = nullptr;         // position 6
  platform::Text* languages = nullptr;       // position 7
  platform::Text* rateUs = nullptr;          // position 8
  platform::Image* flag = nullptr;           // shows the chosen language's flag
  platform::Image* engFlag = nullptr;        // holds the English flag
  platform::Node* flags = nullptr;           // parent of the language buttons
  std::vector<platform::Image*> flagImages;  // the flags of flags' children, collected at creation

  static platform::Font currentFont;  // the font of the current language
  static std::string chosenLanguage;  // the current suffix; "_eng" at first

  void LoadLanguage(const std::string& l);  // stores l; with its file: font, texts, Arabic shaping
  void SetFlagName(platform::Image* n);     // stores n's picture name under "Flag" and shows it in flag
  platform::Font GetFont() const;           // the font for chosenLanguage (texts/LanguageFont.h)
  void setFont();                           // currentFont on every managed text

  void awake() override;  // collects flagImages
  void start() override;  // applies the stored language and flag (English at a first start)

 private:
  std::vector<platform::Text*> managedTexts() const;  // in the order positions are assigned
  std::vector<platform::Text*> assignPositions(const std::vector<std::string>& positions);
  void shapeForArabic(const std::vector<platform::Text*>& assigned, const std::vector<std::string>& positions);
  void applyDirection(bool rightToLeft);
  void showStoredFlag();

  std::map<platform::Text*, platform::TextAlignment> sceneAlignments_;  // as the scene set them
};
