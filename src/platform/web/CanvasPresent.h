#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

// Shows the window's software framebuffer in the page's canvas, straight from the game's
// memory: the rectangles `drawn` (output pixels), or all of it when `drawn` is null. SDL's
// own way copies the whole framebuffer into a picture of the page's and sets every pixel's
// alpha in JavaScript at every frame; here the alpha is set in place, for what was drawn only.
void presentToCanvas(SDL_Window* window, const std::vector<SDL_Rect>* drawn);

}  // namespace platform
