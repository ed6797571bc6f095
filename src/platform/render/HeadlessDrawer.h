#pragma once

#include <memory>

#include "platform/Engine.h"

namespace platform {

// The renderer of a headless run, an offscreen picture of width x height pixels, for code
// that is not to see how drawing is done (the game's start-up).
std::unique_ptr<FrameDrawer> makeHeadlessDrawer(int width, int height);

}  // namespace platform
