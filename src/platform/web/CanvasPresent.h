#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

// The page's canvas as the software renderer's output. SDL's own framebuffer for a page is as
// large as the canvas's box in CSS pixels, while SDL sizes the canvas in the device's pixels
// (two or three to a CSS pixel on a phone): the picture would fill a corner of it, or be
// blurred up. The renderer draws into a picture of its own, as large as the canvas.

// The canvas's size in device pixels, as SDL set it for the page's size and pixel ratio.
SDL_Point canvasPixelSize();

// Shows `surface` (XBGR, the canvas's size) in the canvas, straight from the game's memory:
// the rectangles `drawn`, or all of it when `drawn` is null. SDL's own way copies the whole
// framebuffer into a picture of the page's and sets every pixel's alpha in JavaScript at every
// frame; here the alpha is set in place, for what was drawn only.
void presentToCanvas(SDL_Surface& surface, const std::vector<SDL_Rect>* drawn);

}  // namespace platform
