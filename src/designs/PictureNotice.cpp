#include "designs/PictureNotice.h"

#include "menus/MenuManager.h"
#include "platform/ui/Text.h"

namespace picture_notice {

namespace {

void replace(std::string& text, const std::string& mark, const std::string& by) {
  if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), by);
}

}  // namespace

std::string whereText(std::string text, const std::filesystem::path& picture) {
  replace(text, "{folder}", picture.parent_path().string());
  replace(text, "{file}", picture.filename().string());
  return text;
}

void open(platform::Animator* notice, platform::Text* noticeText, const std::string& text) {
  if (noticeText) noticeText->setText(text);
  if (MenuManager::instance && notice) MenuManager::instance->PlayOpenInAnimation(notice);
}

}  // namespace picture_notice
