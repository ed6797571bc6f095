#include "platform/render/TextureCache.h"

#include <string>

#include "platform/Error.h"

namespace platform {

namespace {

bool isSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool sameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The picture with its colour channels multiplied by `tint`.
Picture tinted(const Picture& picture, SDL_Color tint) {
  Picture out = picture;
  const int factor[3] = {tint.r, tint.g, tint.b};
  for (std::size_t i = 0; i < out.rgba.size(); i += 4)
    for (int k = 0; k < 3; ++k) out.rgba[i + k] = static_cast<std::uint8_t>((out.rgba[i + k] * factor[k] + 127) / 255);
  return out;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), bakeTints_(isSoftware(renderer)) {}

TextureCache::~TextureCache() { clear(); }

SDL_Texture* TextureCache::create(const Sprite& sprite, SDL_Color bake) {
  const Picture& original = sprite.picture();
  if (original.width <= 0 || original.height <= 0) return nullptr;
  Picture baked;
  bool plain = sameColour(bake, {255, 255, 255, 255});
  if (!plain) baked = tinted(original, bake);
  const Picture& picture = plain ? original : baked;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width, picture.height,
                                         32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw PlatformError("Can't wrap sprite '" + sprite.name() + "' for drawing: " + SDL_GetError());
  // Made in the renderer's own format so that plain copies need no conversion.
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) throw PlatformError("Can't make a texture for sprite '" + sprite.name() + "': " + SDL_GetError());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

TextureCache::Variant* TextureCache::find(Entry& entry, SDL_Color tint) {
  for (Variant& v : entry.variants)
    if (sameColour(v.tint, tint)) return &v;
  return nullptr;
}

TextureCache::Variant& TextureCache::make(Entry& entry, const Sprite& sprite, SDL_Color tint) {
  return entry.variants.emplace_back(Variant{tint, create(sprite, tint)});
}

SDL_Texture* TextureCache::texture(const Sprite& sprite, SDL_Color modulation) {
  auto it = entries_.find(sprite.id());
  if (it == entries_.end()) it = entries_.emplace(sprite.id(), Entry{sprite.lifetime(), {}}).first;
  Entry& entry = it->second;
  const SDL_Color white{255, 255, 255, 255};
  Variant* baked = bakeTints_ ? find(entry, modulation) : nullptr;
  if (!baked && bakeTints_ && entry.variants.size() < kBakedTintsPerSprite + 1)
    baked = &make(entry, sprite, modulation);
  Variant* plain = baked ? nullptr : find(entry, white);
  if (!baked && !plain) plain = &make(entry, sprite, white);
  Variant& v = baked ? *baked : *plain;
  if (!v.texture) return nullptr;
  SDL_Color wanted = baked ? SDL_Color{255, 255, 255, modulation.a} : modulation;
  SDL_Color& now = v.modulation;
  if (!sameColour(now, wanted)) SDL_SetTextureColorMod(v.texture, wanted.r, wanted.g, wanted.b);
  if (now.a != wanted.a) SDL_SetTextureAlphaMod(v.texture, wanted.a);
  now = wanted;
  return v.texture;
}

void TextureCache::destroy(Entry& entry) {
  for (Variant& v : entry.variants) SDL_DestroyTexture(v.texture);
  entry.variants.clear();
}

void TextureCache::prune() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.lifetime.expired()) {
      destroy(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::setRenderer(SDL_Renderer* renderer) {
  clear();
  renderer_ = renderer;
  bakeTints_ = isSoftware(renderer);
}

void TextureCache::clear() {
  for (auto& [id, entry] : entries_) destroy(entry);
  entries_.clear();
}

}  // namespace platform
