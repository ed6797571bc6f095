#include "platform/render/TextureCache.h"

#include <string>

#include "platform/Error.h"

namespace platform {

TextureCache::~TextureCache() { clear(); }

SDL_Texture* TextureCache::create(const Sprite& sprite) {
  const Picture& picture = sprite.picture();
  if (picture.width <= 0 || picture.height <= 0) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()),
                                                            picture.width, picture.height, 32, picture.width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw PlatformError("Can't wrap sprite '" + sprite.name() + "' for drawing: " + SDL_GetError());
  // Made in the renderer's own format so that plain copies need no conversion.
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) throw PlatformError("Can't make a texture for sprite '" + sprite.name() + "': " + SDL_GetError());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* TextureCache::texture(const Sprite& sprite, SDL_Color modulation) {
  auto it = entries_.find(sprite.id());
  if (it == entries_.end()) {
    SDL_Texture* made = create(sprite);
    if (!made) return nullptr;
    it = entries_.emplace(sprite.id(), Entry{sprite.lifetime(), made}).first;
  }
  Entry& entry = it->second;
  SDL_Color& now = entry.modulation;
  if (now.r != modulation.r || now.g != modulation.g || now.b != modulation.b)
    SDL_SetTextureColorMod(entry.texture, modulation.r, modulation.g, modulation.b);
  if (now.a != modulation.a) SDL_SetTextureAlphaMod(entry.texture, modulation.a);
  now = modulation;
  return entry.texture;
}

void TextureCache::prune() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.lifetime.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::setRenderer(SDL_Renderer* renderer) {
  clear();
  renderer_ = renderer;
}

void TextureCache::clear() {
  for (auto& [id, entry] : entries_) SDL_DestroyTexture(entry.texture);
  entries_.clear();
}

}  // namespace platform
