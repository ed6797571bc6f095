#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// One copy or fill of a frame, as the software renderer is asked to do it. Rectangles are in
// the viewport's pixels, origin top-left, as SDL takes them.
struct DrawCommand {
  SDL_Rect dst{0, 0, 0, 0};
  std::optional<SDL_Rect> clip = {};  // the masks' overlap in effect
  SDL_Texture* texture = nullptr;     // null: a filled rectangle
  std::uint64_t picture = 0;          // which texture, unique over the renderer's life (0 for fills)
  SDL_Color colour{0, 0, 0, 0};       // the texture's modulation, or the fill's colour
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_ScaleMode scaling = SDL_ScaleModeNearest;
  SDL_Point source{0, 0};  // the texture's size
  bool scaled = false;     // copied by SDL's scaler, at another size than the texture's (not in pieces)

  friend bool operator==(const DrawCommand& a, const DrawCommand& b);
};

// The pixels a command can change: its rectangle within its clip and the screen.
SDL_Rect reachOf(const DrawCommand& command, SDL_Rect screen);

// Where the screen must be drawn again when the frame `before` (the one the screen holds) is
// followed by `now`: the reach of every command that changed, came or went, in a few
// rectangles that do not overlap. A scaled copy is never cut: SDL's scaler picks other source
// pixels when the copy is clipped, so a rectangle that touches one is grown to hold its whole
// reach. nullopt: the whole screen (a first frame, a changed screen, or so much changed that
// drawing it all is as cheap).
std::optional<std::vector<SDL_Rect>> changedRegions(const std::vector<DrawCommand>& before,
                                                    const std::vector<DrawCommand>& now, SDL_Rect screen);

}  // namespace platform
