#include "platform/render/TextureCache.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/Error.h"
#include "platform/image/Resize.h"

namespace platform {

namespace {

// A null renderer or a failed query counts as not software, so nothing is baked for it.
bool isSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool sameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool sameSize(SDL_Point a, SDL_Point b) { return a.x == b.x && a.y == b.y; }

// A texture copied at a size within this share of its own (a breathing girl, 0.4 % taller
// at most) is scaled by picking pixels: it looks the same, and SDL's software renderer does
// it in one pass where blending bilinear scaling goes through two copies of the size drawn.
constexpr float kNearlySameSize = 0.02f;

bool nearlySameSize(SDL_Point texture, SDL_Point drawn) {
  auto near = [](int a, int b) { return std::abs(a - b) <= kNearlySameSize * static_cast<float>(b); };
  return near(texture.x, drawn.x) && near(texture.y, drawn.y);
}

// The size of the texture a small sprite drawn at `drawn` takes while its size changes:
// every pixel up to 66, then steps of 1.5 % at most, all within kNearlySameSize.
SDL_Point stepOf(SDL_Point drawn) {
  auto step = [](int v) {
    const int length = std::max(1, v * 3 / 100);
    return std::max(1, (v + length / 2) / length * length);
  };
  return {step(drawn.x), step(drawn.y)};
}

constexpr SDL_Color kPlain{255, 255, 255, 255};

std::size_t pixelBytes(SDL_Point size) {
  return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
}

// Adding 127 before the division rounds to the nearest value: 128 times 129 is 16512, which would
// truncate to 64 but gives 65 here. A factor of 255 leaves the value unchanged.
std::uint8_t times(std::uint8_t value, std::uint8_t factor) {
  return static_cast<std::uint8_t>((value * factor + 127) / 255);
}

// Textures take the channel order of what they are drawn into, with alpha. Copies between
// surfaces of one order take SDL's fast blitters; between orders, a conversion per pixel
// (the browser's framebuffer is XBGR) cost most of a frame.
Uint32 textureFormatFor(Uint32 screenFormat) {
  const bool bgr = screenFormat == SDL_PIXELFORMAT_BGR888 || screenFormat == SDL_PIXELFORMAT_ABGR8888;
  return bgr ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
}

// An opaque picture on the software renderer takes the screen's very format: its copy is a
// copy of rows, where one with an alpha channel to drop goes pixel by pixel.
Uint32 opaqueFormatFor(Uint32 screenFormat, bool software) {
  const bool same = screenFormat == SDL_PIXELFORMAT_RGB888 || screenFormat == SDL_PIXELFORMAT_BGR888;
  return software && same ? screenFormat : textureFormatFor(screenFormat);
}

// RGBA bytes to 32-bit words of `format` (ARGB8888 or ABGR8888, or the same without alpha),
// colours and alpha multiplied by `tint`.
std::vector<Uint32> toWords(const Picture& picture, SDL_Color tint, Uint32 format) {
  std::vector<Uint32> out(static_cast<std::size_t>(picture.width) * picture.height);
  const std::uint8_t* in = picture.rgba.data();
  const bool plain = sameColour(tint, kPlain);
  const bool abgr = format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_BGR888;
  for (Uint32& word : out) {
    std::uint8_t r = in[0], g = in[1], b = in[2];
    std::uint8_t a = in[3];
    if (!plain) r = times(r, tint.r), g = times(g, tint.g), b = times(b, tint.b), a = times(a, tint.a);
    if (abgr) std::swap(r, b);
    word = (Uint32(a) << 24) | (Uint32(r) << 16) | (Uint32(g) << 8) | b;
    in += 4;
  }
  return out;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Uint32 screenFormat)
    : renderer_(renderer),
      bakeTints_(isSoftware(renderer)),
      format_(textureFormatFor(screenFormat)),
      opaqueFormat_(opaqueFormatFor(screenFormat, bakeTints_)) {}

TextureCache::~TextureCache() { clear(); }

void TextureCache::measure(Entry& entry, const Sprite& sprite) {
  const Picture& picture = sprite.picture();
  entry.natural = {picture.width, picture.height};
  const PixelSummary summary = sprite.pixelSummary();
  entry.opaque = summary.opaque;
  entry.oneColour = summary.oneColour;
  if (entry.oneColour) entry.colour = {summary.colour[0], summary.colour[1], summary.colour[2], summary.colour[3]};
  entry.measured = true;
}

SDL_Texture* TextureCache::create(const Sprite& sprite, SDL_Color bake, SDL_Point size, bool opaque) {
  const Picture& original = sprite.picture();
  if (original.width <= 0 || original.height <= 0 || size.x <= 0 || size.y <= 0) return nullptr;
  Picture resized;
  bool scaled = original.width != size.x || original.height != size.y;
  if (scaled) resized = resizeBilinear(original, size.x, size.y);
  const Picture& picture = scaled ? resized : original;
  const Uint32 format = opaque && bake.a == 255 ? opaqueFormat_ : format_;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
  if (!texture) throw PlatformError("Can't make a texture for sprite '" + sprite.name() + "': " + SDL_GetError());
  std::vector<Uint32> pixels = toWords(picture, bake, format);
  if (SDL_UpdateTexture(texture, nullptr, pixels.data(), picture.width * 4) != 0) {
    SDL_DestroyTexture(texture);
    throw PlatformError("Can't fill the texture of sprite '" + sprite.name() + "': " + SDL_GetError());
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

TextureCache::Variant* TextureCache::find(Entry& entry, SDL_Color tint, SDL_Point size) {
  for (Variant& v : entry.variants)
    if (sameColour(v.tint, tint) && sameSize(v.size, size)) return &v;
  return nullptr;
}

TextureCache::Variant& TextureCache::make(Entry& entry, const Sprite& sprite, SDL_Color tint, SDL_Point size,
                                          bool step) {
  entry.lastMade = frame_;
  Variant& made = entry.variants.emplace_back(
      Variant{.tint = tint, .size = size, .texture = create(sprite, tint, size, entry.opaque), .serial = ++serials_});
  made.step = step;
  if (made.texture) bytes_ += pixelBytes(size);
  return made;
}

// The texture at the step of `size`, made if there is room for it; null for a sprite that is
// not small or has its steps' bytes used up.
TextureCache::Variant* TextureCache::atStep(Entry& entry, const Sprite& sprite, SDL_Color tint, SDL_Point size) {
  if (sameSize(size, entry.natural) || size.x * size.y > kSmallArea) return nullptr;
  const SDL_Point step = stepOf(size);
  if (Variant* v = find(entry, tint, step)) return v;
  std::size_t bytes = 0;
  for (const Variant& v : entry.variants)
    if (v.step) bytes += pixelBytes(v.size);
  if (bytes + pixelBytes(step) > kStepBytesPerSprite) return nullptr;
  return &make(entry, sprite, tint, step, true);
}

// The texture to copy. A look (size and modulation) drawn in the frame before as well is
// settled and gets its own texture: at that size, with the modulation baked in on the
// software renderer, within the limits. A small sprite whose size keeps changing then takes
// the texture at the step of its size. A look still changing (an animation) takes the plain
// texture that exists and lets the renderer scale and modulate it.
TextureCache::Variant& TextureCache::pick(Entry& entry, const Sprite& sprite, SDL_Color modulation, SDL_Point size) {
  auto has = [&](const std::vector<DrawnLook>& looks) {
    return std::any_of(looks.begin(), looks.end(), [&](const DrawnLook& l) {
      return sameSize(l.size, size) && sameColour(l.modulation, modulation);
    });
  };
  if (!has(entry.drawnLooks)) entry.drawnLooks.push_back({size, modulation});
  SDL_Color tint = bakeTints_ ? modulation : kPlain;
  if (Variant* exact = find(entry, tint, size)) return *exact;
  std::size_t sizes = 0, tints = 0;
  for (const Variant& v : entry.variants) {
    sizes += !v.step && !sameSize(v.size, entry.natural);
    tints += !sameColour(v.tint, kPlain);
  }
  const bool settled = has(entry.earlierLooks);
  const SDL_Color bake = tints < kBakedTintsPerSprite ? tint : kPlain;
  const bool ownSize = sameSize(size, entry.natural) || sizes < kScaledSizesPerSprite;
  if (settled && ownSize) {
    if (Variant* v = find(entry, bake, size)) return *v;
    return make(entry, sprite, bake, size);
  }
  if (keepsChanging(entry))
    if (Variant* v = atStep(entry, sprite, settled ? bake : kPlain, size)) return *v;
  if (settled) {
    if (Variant* v = find(entry, bake, entry.natural)) return *v;
    return make(entry, sprite, bake, entry.natural);
  }
  if (Variant* v = find(entry, kPlain, size)) return *v;
  // Scaled down from the largest plain texture there is, never up from a smaller one.
  Variant* largest = nullptr;
  for (Variant& v : entry.variants)
    if (sameColour(v.tint, kPlain) && (!largest || v.size.x > largest->size.x)) largest = &v;
  if (largest && largest->size.x >= size.x && largest->size.y >= size.y) return *largest;
  // The first texture is made at the size of the first draw: a sprite drawn scaled from its
  // start (everything, on a screen smaller than the layout) is converted only once.
  bool first = entry.variants.empty();
  return make(entry, sprite, kPlain, first ? size : entry.natural);
}

SpriteLook TextureCache::look(const Sprite& sprite, SDL_Color modulation, SDL_Point size) {
  auto it = entries_.find(sprite.id());
  if (it == entries_.end()) {
    it = entries_.emplace(sprite.id(), Entry{.lifetime = sprite.lifetime()}).first;
    it->second.lastMade = frame_;
  }
  Entry& entry = it->second;
  if (!entry.measured) measure(entry, sprite);
  if (entry.oneColour) {
    SDL_Color c = entry.colour;
    SDL_Color fill{std::uint8_t(times(c.r, modulation.r)), std::uint8_t(times(c.g, modulation.g)),
                   std::uint8_t(times(c.b, modulation.b)), std::uint8_t(times(c.a, modulation.a))};
    if (fill.a == 0) return {};
    return {nullptr, true, fill, fill.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, fill.a == 255};
  }
  Variant& v = pick(entry, sprite, modulation, size);
  v.lastDrawn = frame_;
  if (!v.texture) return {};
  // A texture carries either no modulation (the renderer applies it) or exactly this one.
  SDL_Color wanted = sameColour(v.tint, kPlain) ? modulation : kPlain;
  SDL_Color& now = v.modulation;
  if (now.r != wanted.r || now.g != wanted.g || now.b != wanted.b)
    SDL_SetTextureColorMod(v.texture, wanted.r, wanted.g, wanted.b);
  if (now.a != wanted.a) SDL_SetTextureAlphaMod(v.texture, wanted.a);
  now = wanted;
  bool opaque = entry.opaque && v.tint.a == 255 && wanted.a == 255;
  SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (blend != v.blend) SDL_SetTextureBlendMode(v.texture, blend);
  v.blend = blend;
  SDL_ScaleMode scaling = nearlySameSize(v.size, size) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  if (scaling != v.scaling) SDL_SetTextureScaleMode(v.texture, scaling);
  v.scaling = scaling;
  return {.texture = v.texture,
          .opaque = opaque,
          .serial = v.serial,
          .size = v.size,
          .modulation = wanted,
          .blend = blend,
          .scaling = scaling};
}

// A size is changing while it is drawn at a new one at least every kQuietFrames.
bool TextureCache::keepsChanging(const Entry& entry) const {
  return entry.lastNewSize != 0 && frame_ - entry.lastNewSize <= kQuietFrames &&
         frame_ - entry.changingSince >= kLastingFrames;
}

void TextureCache::noteSizes(Entry& entry) const {
  const bool newSize = std::any_of(entry.drawnLooks.begin(), entry.drawnLooks.end(), [&](const DrawnLook& now) {
    return std::none_of(entry.earlierLooks.begin(), entry.earlierLooks.end(),
                        [&](const DrawnLook& before) { return sameSize(before.size, now.size); });
  });
  if (!newSize || entry.earlierLooks.empty()) return;
  if (entry.lastNewSize == 0 || frame_ - entry.lastNewSize > kQuietFrames) entry.changingSince = frame_;
  entry.lastNewSize = frame_;
}

void TextureCache::destroy(Variant& variant) {
  if (variant.texture) {
    SDL_DestroyTexture(variant.texture);
    bytes_ -= pixelBytes(variant.size);
  }
  variant.texture = nullptr;
}

// The textures drawn longest ago go until all fit; those of the frame just drawn stay.
void TextureCache::keepWithinBudget() {
  if (bytes_ <= kByteBudget) return;
  std::vector<std::pair<std::uint64_t, Variant*>> byAge;
  for (auto& [id, entry] : entries_)
    for (Variant& v : entry.variants)
      if (v.texture && v.lastDrawn + 1 < frame_) byAge.emplace_back(v.lastDrawn, &v);
  std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::unordered_set<const Variant*> freed;
  for (auto& [drawn, variant] : byAge) {
    if (bytes_ <= kByteBudget) break;
    destroy(*variant);
    freed.insert(variant);
  }
  for (auto& [id, entry] : entries_)
    std::erase_if(entry.variants, [&](const Variant& v) { return freed.contains(&v); });
}

void TextureCache::keepOnly(const std::unordered_set<std::uint64_t>& shown) {
  for (auto& [id, entry] : entries_) {
    if (shown.contains(id)) continue;
    std::erase_if(entry.variants, [this](Variant& v) {
      bool drawnNow = v.lastDrawn == frame_;
      if (!drawnNow) destroy(v);
      return !drawnNow;
    });
    if (entry.variants.empty()) Sprite::releasePicture(entry.lifetime);
  }
}

void TextureCache::endFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& entry = it->second;
    if (entry.lifetime.expired()) {
      for (Variant& v : entry.variants) destroy(v);
      it = entries_.erase(it);
      continue;
    }
    std::erase_if(entry.variants, [this](Variant& v) {
      bool unused = v.lastDrawn + kUnusedFrames < frame_;
      if (unused) destroy(v);
      return unused;
    });
    noteSizes(entry);
    std::swap(entry.earlierLooks, entry.drawnLooks);
    entry.drawnLooks.clear();
    // Its textures stopped changing: the decoded pixels are not needed any more.
    if (entry.lastMade + kSettledFrames == frame_) Sprite::releasePicture(entry.lifetime);
    ++it;
  }
  keepWithinBudget();
}

void TextureCache::setRenderer(SDL_Renderer* renderer, Uint32 screenFormat) {
  clear();
  renderer_ = renderer;
  bakeTints_ = isSoftware(renderer);
  format_ = textureFormatFor(screenFormat);
  opaqueFormat_ = opaqueFormatFor(screenFormat, bakeTints_);
}

void TextureCache::clear() {
  for (auto& [id, entry] : entries_)
    for (Variant& v : entry.variants) destroy(v);
  entries_.clear();
}

}  // namespace platform
