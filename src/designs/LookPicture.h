#pragma once

#include <string>

#include "platform/Forward.h"

// A small picture of a look, for the prompt that offers it again: the stage drawn alone,
// offscreen, over transparency, so it can be written when the app pauses and shown at the
// next start.
namespace lookpicture {

inline constexpr const char* kLastDesignPicture = "lastDesign.png";  // the last design's picture, in the data folder
inline constexpr int kHeight = 480;                                  // pixels; the width follows the stage's aspect

// Draws `stage` and writes it as data-folder file `file`. A game without a drawer, or a
// drawing or write that fails, leaves no file (an older picture is removed) and is logged.
void write(const platform::Node& stage, const std::string& file);
// Shows data-folder file `file` on `image`; no file, or one that does not decode, shows none.
void show(platform::Image& image, const std::string& file);

}  // namespace lookpicture
