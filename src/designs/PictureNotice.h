#pragma once

#include <filesystem>
#include <string>

#include "platform/Forward.h"

// The notice that says where a picture of the look went (an export, a desktop share).
namespace picture_notice {

// "Your picture is in {folder} as "{file}"" in the player's language, for `picture`.
std::string whereText(const std::filesystem::path& picture);

// Writes `text` into the notice's text and opens the notice through the menu manager.
void open(platform::Animator* notice, platform::Text* noticeText, const std::string& text);

}  // namespace picture_notice
