#pragma once

#include <memory>

#include "platform/desktop/DesktopWindow.h"

namespace platform {

class Engine;

// The folder in the page's memory where exported pictures are written; the loop hands each
// new one to the browser as a download and removes it.
inline constexpr const char* kBrowserPicturesFolder = "/pictures";

// Runs the game in the page's canvas: the browser calls one frame per animation frame, so
// this returns at once and the engine and its window live on in the page. The data folder
// (IndexedDB, read back before the program started) is written to IndexedDB after every
// frame that changed a file in it, and at once when the page is hidden or left, which
// pauses the game (the look in progress is written as the last design) the way a phone's
// activity pause does; showing the page again resumes it. When the host finishes the app
// (the exit dialog's Yes) the game shuts down, is written away and the page is told.
void runInBrowser(std::unique_ptr<Engine> engine, const DesktopLaunch& launch);

}  // namespace platform
