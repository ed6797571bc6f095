#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform {

// The GPU (or software) textures of the sprites one renderer has drawn. A texture is made
// the first time its sprite is drawn and freed once every handle to that sprite is gone.
// SDL's software renderer copies colour-modulated textures several times slower than
// plain ones, so there the colours of a tint are baked into a texture of their own, up to
// kBakedTintsPerSprite tints per sprite; further tints (an animated colour) are modulated.
// GPU renderers modulate for free.
// Main thread only.
class TextureCache {
 public:
  static constexpr std::size_t kBakedTintsPerSprite = 16;

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The sprite's texture with its colour and alpha modulation set; SDL calls are made only
  // when the modulation changes, so untinted sprites stay on the renderer's plain copy path.
  SDL_Texture* texture(const Sprite& sprite, SDL_Color modulation);
  void prune();                              // frees textures of sprites nobody holds any more
  void clear();                              // frees every texture
  void setRenderer(SDL_Renderer* renderer);  // frees every texture; later ones are made for `renderer`
  std::size_t size() const { return entries_.size(); }

 private:
  struct Variant {
    SDL_Color tint{255, 255, 255, 255};  // baked colours (alpha unused)
    SDL_Texture* texture = nullptr;
    SDL_Color modulation{255, 255, 255, 255};
  };
  struct Entry {
    std::weak_ptr<const void> lifetime;
    std::vector<Variant> variants;  // the untinted texture and baked tints
  };
  static Variant* find(Entry& entry, SDL_Color tint);
  Variant& make(Entry& entry, const Sprite& sprite, SDL_Color tint);
  SDL_Texture* create(const Sprite& sprite, SDL_Color bake);
  static void destroy(Entry& entry);

  SDL_Renderer* renderer_;
  bool bakeTints_ = false;
  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace platform
