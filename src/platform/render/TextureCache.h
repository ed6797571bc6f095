#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Sprite.h"

namespace platform {

// The GPU (or software) textures of the sprites one renderer has drawn. A texture is made
// the first time its sprite is drawn and freed once every handle to that sprite is gone.
// Main thread only.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The sprite's texture with its colour and alpha modulation set; SDL calls are made only
  // when the modulation changes, so untinted sprites stay on the renderer's plain copy path.
  SDL_Texture* texture(const Sprite& sprite, SDL_Color modulation);
  void prune();                  // frees textures of sprites nobody holds any more
  void clear();                  // frees every texture
  void setRenderer(SDL_Renderer* renderer);  // frees every texture; later ones are made for `renderer`
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const void> lifetime;
    SDL_Texture* texture = nullptr;
    SDL_Color modulation{255, 255, 255, 255};
  };
  SDL_Texture* create(const Sprite& sprite);

  SDL_Renderer* renderer_;
  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace platform
