#include "platform/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>

#include "platform/Error.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/CanvasPresent.h"
#endif

namespace platform {

namespace {

SDL_Surface* makeTarget(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface)
    throw PlatformError("Can't make an offscreen picture of " + std::to_string(width) + "x" + std::to_string(height) +
                        ": " + SDL_GetError());
  return surface;
}

// The pixel format the renderer draws into: its own picture offscreen, else the window's
// framebuffer for SDL's software renderer; GPU renderers convert for free.
Uint32 screenFormatOf(SDL_Renderer* renderer, SDL_Surface* target) {
  if (target) return target->format->format;
  SDL_RendererInfo info{};
  SDL_Window* window = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)
                           ? SDL_RenderGetWindow(renderer)
                           : nullptr;
  SDL_Surface* screen = window ? SDL_GetWindowSurface(window) : nullptr;
  return screen ? screen->format->format : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

Uint8 channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

// The product of the alphas of the enabled canvas groups on the node.
float groupAlpha(const Node& node) {
  float alpha = 1;
  for (const auto& c : node.components())
    if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->enabled()) alpha *= group->alpha;
  return alpha;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height) {
  SDL_Surface* target = makeTarget(width, height);
  // The software renderer doesn't own its surface, so a failure here has to free it by hand; on
  // success the new SdlRenderer takes both.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  if (!renderer) {
    SDL_FreeSurface(target);
    throw PlatformError(std::string("Can't start the software renderer: ") + SDL_GetError());
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, target));
}

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, RendererChoice choice) {
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(createWindowRenderer(window, choice), nullptr));
}

std::unique_ptr<SdlRenderer> makeHeadlessRenderer(int width, int height) {
  return SdlRenderer::offscreen(width, height);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer), target_(target), textures_(renderer, screenFormatOf(renderer, target)) {
  SDL_Point size = outputSize();
  viewport_ = {0, 0, size.x, size.y};
}

SdlRenderer::~SdlRenderer() {
  // Textures belong to the SDL renderer and the renderer draws into the surface, so they are
  // released in that order.
  textures_.clear();
  SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
}

SDL_Point SdlRenderer::outputSize() const {
  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

std::string SdlRenderer::name() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "";
}

void SdlRenderer::setViewport(SDL_Rect viewport) { viewport_ = viewport; }

// An offscreen picture is the screen itself, so it follows the tree's screen size. The
// software renderer draws into one surface for its whole life: a new size needs a new one.
void SdlRenderer::resizeTarget(int width, int height) {
  textures_.clear();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(target_);
  target_ = makeTarget(width, height);
  renderer_ = SDL_CreateSoftwareRenderer(target_);
  if (!renderer_) throw PlatformError(std::string("Can't restart the software renderer: ") + SDL_GetError());
  textures_.setRenderer(renderer_, target_->format->format);
  viewport_ = {0, 0, width, height};
  redrawWhole();
}

SDL_Surface* SdlRenderer::screenSurface() const {
  if (target_) return target_;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  return window ? SDL_GetWindowSurface(window) : nullptr;
}

void SdlRenderer::redrawWhole() { shown_ = {}; }

// A GPU's screen starts every frame anew; a software renderer's keeps the last frame, drawn
// again where it changed, unless it is another surface or the screen moved within it.
std::optional<std::vector<SDL_Rect>> SdlRenderer::regionsToDraw() {
  const SDL_Surface* surface = screenSurface();
  const SDL_Point output = outputSize();
  std::optional<std::vector<SDL_Rect>> regions;
  if (surface && surface == shown_.surface && sameRect(viewport_, shown_.viewport) && output.x == shown_.output.x &&
      output.y == shown_.output.y)
    regions = changedRegions(shown_.commands, commands_, {0, 0, viewport_.w, viewport_.h});
  shown_ = {.commands = {}, .surface = surface, .viewport = viewport_, .output = output};
  return regions;
}

void SdlRenderer::draw(SceneTree& tree) {
  if (target_ && (target_->w != tree.screenWidth() || target_->h != tree.screenHeight()))
    resizeTarget(tree.screenWidth(), tree.screenHeight());
  commands_.clear();
  clip_.reset();
  screenCleared_ = false;
  for (const auto& root : tree.roots()) drawNode(*root, 1);
  clearScreen();  // nothing was drawn
  const std::optional<std::vector<SDL_Rect>> regions = regionsToDraw();
  pieces_.cut(commands_);
  if (!regions) {
    clearBars();
    SDL_RenderSetViewport(renderer_, &viewport_);
    run(commands_, std::nullopt);
    unpresented_.reset();
    drawnShare_ = 1;
  } else {
    SDL_RenderSetViewport(renderer_, &viewport_);
    double area = 0;
    for (const SDL_Rect& region : *regions) {
      run(commands_, region);
      area += static_cast<double>(region.w) * region.h;
      if (unpresented_) unpresented_->push_back({region.x + viewport_.x, region.y + viewport_.y, region.w, region.h});
    }
    drawnShare_ = viewport_.w > 0 && viewport_.h > 0 ? area / (static_cast<double>(viewport_.w) * viewport_.h) : 0;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (shown_.surface) std::swap(shown_.commands, commands_);
  commands_.clear();
  textures_.endFrame();
}

void SdlRenderer::run(const std::vector<DrawCommand>& commands, const std::optional<SDL_Rect>& region) {
  const SDL_Rect screen{0, 0, viewport_.w, viewport_.h};
  std::optional<SDL_Rect> applied;
  bool first = true;
  for (std::size_t index = 0; index < commands.size(); ++index) {
    const DrawCommand& command = commands[index];
    std::optional<SDL_Rect> clip = command.clip;
    if (region) {
      SDL_Rect reach = reachOf(command, screen), within{0, 0, 0, 0};
      if (!SDL_IntersectRect(&reach, &*region, &within)) continue;
      SDL_Rect both = *region;
      if (clip) SDL_IntersectRect(&*clip, &*region, &both);
      clip = both;
    }
    if (first || applied.has_value() != clip.has_value() || (clip && !sameRect(*applied, *clip)))
      SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
    applied = clip;
    first = false;
    if (!command.texture) {
      SDL_SetRenderDrawBlendMode(renderer_, command.blend);
      SDL_SetRenderDrawColor(renderer_, command.colour.r, command.colour.g, command.colour.b, command.colour.a);
      SDL_RenderFillRect(renderer_, &command.dst);
      continue;
    }
    SDL_SetTextureColorMod(command.texture, command.colour.r, command.colour.g, command.colour.b);
    SDL_SetTextureAlphaMod(command.texture, command.colour.a);
    SDL_SetTextureBlendMode(command.texture, command.blend);
    SDL_SetTextureScaleMode(command.texture, command.scaling);
    const std::span<const Piece> pieces = pieces_.of(index);
    if (pieces.empty()) {
      SDL_RenderCopy(renderer_, command.texture, nullptr, &command.dst);
      continue;
    }
    for (const Piece& piece : pieces) {
      SDL_Rect within{0, 0, 0, 0};
      if (!clip || SDL_IntersectRect(&piece.dst, &*clip, &within))
        SDL_RenderCopy(renderer_, command.texture, &piece.src, &piece.dst);
    }
  }
}

// The output around the screen (letterboxing) is black.
void SdlRenderer::clearBars() {
  const SDL_Point output = outputSize();
  const SDL_Rect& v = viewport_;
  const SDL_Rect bars[] = {{0, 0, output.x, v.y},
                           {0, v.y + v.h, output.x, output.y - v.y - v.h},
                           {0, v.y, v.x, v.h},
                           {v.x + v.w, v.y, output.x - v.x - v.w, v.h}};
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
}

// The screen starts black, unless the first thing drawn covers all of it opaquely (a
// background): on the software renderer, clearing a 1080x1920 screen costs a millisecond
// and more a frame.
void SdlRenderer::clearScreen() {
  if (screenCleared_) return;
  screenCleared_ = true;
  commands_.push_back({.dst = {0, 0, viewport_.w, viewport_.h}, .colour = {0, 0, 0, 255}});
}

void SdlRenderer::drawNode(const Node& node, float opacity) {
  if (!node.activeSelf() || node.destroyed()) return;
  const auto* mask = node.getComponent<RectMask>();
  if (!mask || !mask->enabled()) {
    drawContents(node, opacity);
    return;
  }
  const std::optional<SDL_Rect> outer = clip_;
  const SDL_Rect own = toOutput(node.worldRect());
  SDL_Rect overlap{0, 0, 0, 0};
  if (outer && !SDL_IntersectRect(&*outer, &own, &overlap)) overlap = {0, 0, 0, 0};
  clip_ = outer ? overlap : own;
  drawContents(node, opacity);
  clip_ = outer;
}

void SdlRenderer::drawContents(const Node& node, float opacity) {
  opacity *= groupAlpha(node);
  for (const auto& c : node.components()) {
    auto* drawable = dynamic_cast<const Drawable*>(c.get());
    if (!drawable || !c->enabled() || c->inert()) continue;
    opacity_ = opacity;
    try {
      drawable->draw(*this);
    } catch (const std::exception& e) {
      warningLog("Can't draw " + std::string(c->className()) + " on '" + node.path() + "': " + e.what());
    }
  }
  for (const auto& child : node.children()) drawNode(*child, opacity);
}

SDL_Rect SdlRenderer::toOutput(Rect r) const {
  r = {(r.x - mapping_.origin.x) * mapping_.scale.x, (r.y - mapping_.origin.y) * mapping_.scale.y,
       r.width * mapping_.scale.x, r.height * mapping_.scale.y};
  // Both edges are rounded, so a rectangle as large as its texture keeps exactly that size
  // and SDL takes its unscaled copy path.
  auto edge = [](float v) { return static_cast<int>(std::lround(v)); };
  int left = edge(r.x), right = edge(r.x + r.width);
  // SDL counts y downwards, so top and bottom swap roles: in a viewport 600 high, a rectangle from
  // y 100 to 150 gets top 450 and bottom 500.
  int top = viewport_.h - edge(r.y + r.height), bottom = viewport_.h - edge(r.y);
  return {left, top, right - left, bottom - top};
}

void SdlRenderer::drawSprite(const Sprite& sprite, Rect screenRect, Color tint) {
  if (shownSprites_) {
    if (sprite) shownSprites_->insert(sprite.id());
    return;
  }
  float alpha = tint.a * opacity_;
  if (!sprite || alpha <= 0) return;
  SDL_Rect dst = toOutput(screenRect);
  if (dst.w <= 0 || dst.h <= 0) return;
  // Off the screen (carousel items scrolled away): no copy, and no picture decoded for it.
  if (dst.x >= viewport_.w || dst.y >= viewport_.h || dst.x + dst.w <= 0 || dst.y + dst.h <= 0) return;
  // A sprite still on its way (the browser streams most of them) is nothing until it is here.
  if (!sprite.ready()) return;
  SpriteLook look =
      textures_.look(sprite, {channel(tint.r), channel(tint.g), channel(tint.b), channel(alpha)}, {dst.w, dst.h});
  if (!screenCleared_) {
    const bool coversScreen = look.opaque && !clip_ && dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= viewport_.w &&
                              dst.y + dst.h >= viewport_.h;
    if (coversScreen)
      screenCleared_ = true;
    else
      clearScreen();
  }
  if (look.filled) {
    commands_.push_back({.dst = dst, .clip = clip_, .colour = look.fill, .blend = look.fillBlend});
  } else if (look.texture) {
    commands_.push_back({.dst = dst,
                         .clip = clip_,
                         .texture = look.texture,
                         .picture = look.serial,
                         .colour = look.modulation,
                         .blend = look.blend,
                         .scaling = look.scaling,
                         .source = look.size,
                         .scaled = (dst.w != look.size.x || dst.h != look.size.y) &&
                                   !(look.scaling == SDL_ScaleModeNearest && drawnInPieces(look.size, dst))});
  }
}

// The walk of a frame over the shown nodes, with nothing drawn: what it would draw stays.
void SdlRenderer::releaseUnshown(const SceneTree& tree) {
  std::unordered_set<std::uint64_t> shown;
  shownSprites_ = &shown;
  for (const auto& root : tree.roots()) drawNode(*root, 1);  // a drawable's failure is caught and logged there
  shownSprites_ = nullptr;
  textures_.keepOnly(shown);
}

void SdlRenderer::present() {
  if (target_) return;
#ifdef __EMSCRIPTEN__
  // The browser's framebuffer is shown by the page straight from the game's memory, only
  // where it was drawn again.
  if (SDL_Window* window = SDL_RenderGetWindow(renderer_); window && screenSurface()) {
    SDL_RenderFlush(renderer_);
    presentToCanvas(window, unpresented_ ? &*unpresented_ : nullptr);
    unpresented_.emplace();
    return;
  }
#endif
  SDL_RenderPresent(renderer_);
  unpresented_.emplace();
}

Picture SdlRenderer::readPixels(int x, int y, int width, int height) {
  // One side of 0 or less is enough to select the whole screen, and x and y are then ignored.
  if (width <= 0 || height <= 0) {
    x = 0;
    y = 0;
    width = viewport_.w;
    height = viewport_.h;
  }
  // The cast comes first so that the product is worked out in size_t rather than int.
  Picture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  // The rectangle is counted from the screen's lower-left corner; SDL counts rows from the
  // top of the viewport.
  SDL_Rect rect{x, viewport_.h - y - height, width, height};
  if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), width * 4) != 0)
    throw PlatformError(std::string("Can't read the drawn frame back: ") + SDL_GetError());
  return picture;
}

// The subtree is drawn into a texture of its own with the blending of the screen; drawn over
// transparent black, that leaves colours multiplied by their alpha, undone as it is read.
Picture SdlRenderer::drawSubtree(const Node& root, int width, int height) {
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target)
    throw PlatformError("Can't make an offscreen target of " + std::to_string(width) + "x" + std::to_string(height) +
                        ": " + SDL_GetError());
  SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
  const SDL_Rect screenViewport = viewport_;
  const Rect frame = root.worldRect();
  Picture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  bool read = false;
  if (SDL_SetRenderTarget(renderer_, target) == 0 && frame.width > 0 && frame.height > 0) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    viewport_ = {0, 0, width, height};
    mapping_ = {{frame.x, frame.y}, {width / frame.width, height / frame.height}};
    commands_.clear();
    clip_.reset();
    drawNode(root, 1);
    pieces_.cut(commands_);
    run(commands_, std::nullopt);
    commands_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), width * 4) == 0;
  }
  const std::string error = read ? "" : SDL_GetError();
  mapping_ = {};
  viewport_ = screenViewport;
  SDL_SetRenderTarget(renderer_, screen);
  SDL_RenderSetViewport(renderer_, &viewport_);
  SDL_DestroyTexture(target);
  if (!read) throw PlatformError("Can't draw '" + root.path() + "' offscreen: " + error);
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
    const unsigned alpha = picture.rgba[i + 3];
    if (alpha == 0 || alpha == 255) continue;
    for (std::size_t c = i; c < i + 3; ++c)
      picture.rgba[c] = static_cast<std::uint8_t>(std::min(255u, (picture.rgba[c] * 255u + alpha / 2) / alpha));
  }
  return picture;
}

}  // namespace platform
