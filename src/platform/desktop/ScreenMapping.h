#pragma once

#include <SDL.h>

#include "platform/math/Vec.h"

namespace platform {

// How the game's screen sits in a desktop window: the window in points, its drawable
// output in pixels (larger on high-density displays) and the letterboxed screen inside it.
struct ScreenMapping {
  SDL_Point window{0, 0};
  SDL_Point output{0, 0};
  SDL_Rect viewport{0, 0, 0, 0};

  Vec2 toScreen(float windowX, float windowY) const;  // window point -> screen pixel, lower-left origin
};

// The largest rectangle of aspect aspectWidth:aspectHeight centred in `output`.
SDL_Rect letterbox(SDL_Point output, int aspectWidth, int aspectHeight);

}  // namespace platform
