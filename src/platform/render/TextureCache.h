#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform {

// How to draw one sprite at one size: a texture with its modulation and blending set, or,
// for a sprite of one colour throughout (a black screen, a plain fade), a filled rectangle.
struct SpriteLook {
  SDL_Texture* texture = nullptr;  // null with `filled` (or when there is nothing to draw)
  bool filled = false;
  SDL_Color fill{0, 0, 0, 0};  // the rectangle's colour, modulation applied
  SDL_BlendMode fillBlend = SDL_BLENDMODE_NONE;
  bool opaque = false;  // covers what is under it entirely (copied or filled without blending)
  // The texture's state for this copy (also set on it):
  std::uint64_t serial = 0;  // which texture this is, never reused by the cache
  SDL_Point size{0, 0};      // its size
  SDL_Color modulation{255, 255, 255, 255};
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_ScaleMode scaling = SDL_ScaleModeLinear;
};

// The GPU (or software) textures of the sprites one renderer has drawn, made in the
// renderer's own channel order (ARGB8888; ABGR8888 on the browser's XBGR framebuffer) so
// that copies convert nothing.
//  - Size: a sprite drawn at another size than its picture's, at the same size in two
//    frames running, gets a texture made at that size, so the renderer copies it unscaled
//    (kScaledSizesPerSprite sizes at most; an animated size is scaled by the renderer,
//    by picking pixels when it is within 2 % of the texture's, else bilinear). A small
//    sprite whose size has kept changing for kLastingFrames (sparkles growing, a pulsing
//    button; not a popup's short pop), once those sizes are used, gets textures at sizes a
//    pixel or 1.5 % apart as it passes them (kStepBytesPerSprite at most), each copied by
//    picking pixels: SDL's bilinear scaling of a modulated copy goes through two temporary
//    pictures at every draw.
//  - Tint and opacity: SDL's software renderer copies modulated textures several times
//    slower than plain ones, so there a modulation held for two frames is baked into a
//    texture of its own (kBakedTintsPerSprite at most; a fade is modulated). GPU
//    renderers modulate for free.
//  - Opaque pictures are copied without blending while drawn at full opacity; on the
//    software renderer their textures have the screen's own format (no alpha channel).
//  - A texture not drawn for kUnusedFrames frames is freed; a sprite's decoded picture is
//    let go once its textures stopped changing (a library sprite decodes again if needed).
//  - All textures together stay within kByteBudget (4 bytes a pixel): past it, the ones
//    drawn longest ago go first; what the frame just drawn needs is always kept. A screen
//    left behind lets go of its textures at once through keepOnly().
// Textures are freed once every handle to their sprite is gone. Main thread only.
class TextureCache {
 public:
  static constexpr std::size_t kBakedTintsPerSprite = 16;
  static constexpr std::size_t kScaledSizesPerSprite = 4;
  static constexpr int kSmallArea = 160 * 160;         // drawn pixels of a small sprite
  static constexpr std::uint64_t kLastingFrames = 30;  // of a size changing at least every kQuietFrames
  static constexpr std::uint64_t kQuietFrames = 30;
  static constexpr std::size_t kStepBytesPerSprite = 4u << 20;  // of its textures at steps
  static constexpr std::uint64_t kUnusedFrames = 600;
  static constexpr std::uint64_t kSettledFrames = 60;
  // Four full screens at 1080x1920: a screen, its chooser and the popup over it.
  static constexpr std::size_t kByteBudget = 32u << 20;

  // `screenFormat`: the pixel format of what the renderer draws into.
  TextureCache(SDL_Renderer* renderer, Uint32 screenFormat);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // What to draw for `sprite` at `size` pixels with colour and alpha modulation; SDL calls
  // are made only when the modulation or blending changes.
  SpriteLook look(const Sprite& sprite, SDL_Color modulation, SDL_Point size);
  void endFrame();  // frees textures unused or of sprites nobody holds
  void clear();     // frees every texture
  // Frees the textures (and decoded pictures) of every sprite outside `shown` that was not
  // drawn in the frame under way: a screen left behind, kept are the ones on screen now.
  void keepOnly(const std::unordered_set<std::uint64_t>& shown);
  std::size_t bytes() const { return bytes_; }                    // of every texture there is
  Uint32 format() const { return format_; }                       // of textures with transparent pixels
  void setRenderer(SDL_Renderer* renderer, Uint32 screenFormat);  // frees every texture; later ones are for `renderer`
  std::size_t size() const { return entries_.size(); }            // sprites with textures (or a fill colour)

 private:
  struct Variant {
    SDL_Color tint{255, 255, 255, 255};  // baked colours and alpha
    SDL_Point size{0, 0};
    SDL_Texture* texture = nullptr;
    std::uint64_t serial = 0;
    SDL_Color modulation{255, 255, 255, 255};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scaling = SDL_ScaleModeLinear;
    std::uint64_t lastDrawn = 0;
    bool step = false;  // made at a step of a small sprite's changing size
  };
  struct DrawnLook {
    SDL_Point size;
    SDL_Color modulation;
  };
  struct Entry {
    std::weak_ptr<const void> lifetime;
    bool measured = false;  // opaque, oneColour and natural are known
    bool opaque = false;
    bool oneColour = false;
    SDL_Color colour{0, 0, 0, 0};              // the one colour
    SDL_Point natural{0, 0};                   // the picture's size
    std::vector<DrawnLook> drawnLooks = {};    // drawn this frame
    std::vector<DrawnLook> earlierLooks = {};  // drawn the frame before
    std::uint64_t lastMade = 0;                // frame of the newest texture
    std::uint64_t changingSince = 0;           // the frame its size started changing
    std::uint64_t lastNewSize = 0;             // the last frame drawn at a size the frame before had not
    std::vector<Variant> variants = {};
  };
  static void measure(Entry& entry, const Sprite& sprite);
  Variant& pick(Entry& entry, const Sprite& sprite, SDL_Color modulation, SDL_Point size);
  Variant* find(Entry& entry, SDL_Color tint, SDL_Point size);
  Variant& make(Entry& entry, const Sprite& sprite, SDL_Color tint, SDL_Point size, bool step = false);
  Variant* atStep(Entry& entry, const Sprite& sprite, SDL_Color tint, SDL_Point size);
  bool keepsChanging(const Entry& entry) const;
  void noteSizes(Entry& entry) const;
  SDL_Texture* create(const Sprite& sprite, SDL_Color bake, SDL_Point size, bool opaque);
  void destroy(Variant& variant);
  void keepWithinBudget();

  SDL_Renderer* renderer_;
  bool bakeTints_ = false;
  Uint32 format_;        // of the textures made
  Uint32 opaqueFormat_;  // of those of opaque pictures
  std::uint64_t frame_ = 1;
  std::uint64_t serials_ = 0;  // textures made
  std::size_t bytes_ = 0;
  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace platform
