/*
 * Builds the text for a saved picture and opens the notice that shows it.
 */
#include "designs/PictureNotice.h"

#include "menus/MenuManager.h"
#include "platform/ui/Text.h"
#include "texts/LocalTexts.h"

namespace picture_notice {

std::string whereText(const std::filesystem::path& picture) {
  return localText("notice.export_saved",
                   {{"folder", picture.parent_path().string()}, {"file", picture.filename().string()}});
}

void open(platform::Animator* notice, platform::Text* noticeText, const std::string& text) {
  // Set before the opening animation starts; a null text still lets the notice open.
  if (noticeText) noticeText->setText(text);
  if (MenuManager::instance && notice) MenuManager::instance->PlayOpenInAnimation(notice);
}

}  // namespace picture_notice
