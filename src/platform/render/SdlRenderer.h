#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/ChangedRegions.h"
#include "platform/render/Drawable.h"
#include "platform/render/NearestPieces.h"
#include "platform/render/TextureCache.h"
#include "platform/render/WindowRenderer.h"

namespace platform {

// Draws the scene tree with SDL's 2D renderer, into a window on the desktop or into an
// offscreen picture in headless runs; both use the same drawing code. The screen is a
// rectangle of the output (the viewport; letterboxing leaves bars around it), in pixels
// with the origin at its lower-left corner. Main thread only.
// A frame is first walked into a list of copies and fills, then drawn. On a software
// renderer the screen keeps its pixels from one frame to the next, so only the rectangles
// where the list changed are drawn again (and shown, in the browser): the same pixels as a
// whole frame, at the cost of what moved.
class SdlRenderer : public FrameDrawer, private RenderContext {
 public:
  // Draws in memory with SDL's software renderer; the picture follows the tree's screen size.
  static std::unique_ptr<SdlRenderer> offscreen(int width, int height);
  // Draws into the window with the renderer `choice` picks (see RendererChoice),
  // synchronised with the display when the driver allows it.
  static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window, RendererChoice choice);
  ~SdlRenderer() override;

  void draw(SceneTree& tree) override;                                    // clears, then every drawable in tree order
  void present() override;                                                // shows the frame (window only)
  Picture readPixels(int x, int y, int width, int height) override;       // lower-left origin; 0 size = whole screen
  Picture drawSubtree(const Node& root, int width, int height) override;  // into a target texture
  void releaseUnshown(const SceneTree& tree) override;
  void redrawWhole();                                // the next frame draws the whole screen again
  double drawnShare() const { return drawnShare_; }  // of the screen the last frame drew (1: all of it)

  void setViewport(SDL_Rect viewport);  // where the screen sits in the output
  SDL_Rect viewport() const { return viewport_; }
  SDL_Point outputSize() const;  // the output in pixels (high-density aware)
  SDL_Renderer* sdl() const { return renderer_; }
  std::string name() const;  // SDL's name of the renderer: "software", "opengl", ...
  std::size_t textureCount() const { return textures_.size(); }
  std::size_t textureBytes() const { return textures_.bytes(); }

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target);
  void resizeTarget(int width, int height);
  void drawNode(const Node& node, float opacity);      // clipped to the node's rectangle when it has a RectMask
  void drawContents(const Node& node, float opacity);  // its drawables, then its children
  void drawSprite(const Sprite& sprite, Rect screenRect, Color tint) override;
  float opacity() const override { return opacity_; }
  SDL_Rect toOutput(Rect screenRect) const;
  void clearBars();
  void clearScreen();                                    // unless done this frame
  std::optional<std::vector<SDL_Rect>> regionsToDraw();  // nullopt: the whole screen
  // Draws the commands, each within `region` when there is one.
  void run(const std::vector<DrawCommand>& commands, const std::optional<SDL_Rect>& region);
  SDL_Surface* screenSurface() const;  // what a software renderer draws into; null on a GPU

  SDL_Renderer* renderer_;
  SDL_Surface* target_;  // offscreen only
  TextureCache textures_;
  SDL_Rect viewport_{0, 0, 0, 0};
  float opacity_ = 1;
  bool screenCleared_ = true;          // this frame's screen has been cleared or covered
  std::optional<SDL_Rect> clip_;       // the masks' overlap in effect, output pixels
  std::vector<DrawCommand> commands_;  // of the frame being walked
  PieceTable pieces_;                  // of the commands being drawn
  // What the screen holds (software renderers only): the commands that drew it, into which
  // surface, viewport and output.
  struct Shown {
    std::vector<DrawCommand> commands;
    const SDL_Surface* surface = nullptr;
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_Point output{0, 0};
  } shown_;
  double drawnShare_ = 1;
  // The output rectangles drawn since the last present; nullopt: all of it.
  std::optional<std::vector<SDL_Rect>> unpresented_;
  // While set, drawing only notes which sprites the shown nodes would draw.
  std::unordered_set<std::uint64_t>* shownSprites_ = nullptr;
  // Where screen rectangles land in the output: identity for the screen, the subtree's
  // rectangle onto the whole target while drawing a subtree offscreen.
  struct Mapping {
    Vec2 origin{0, 0};
    Vec2 scale{1, 1};
  } mapping_;
};

// The renderer of a headless run: an offscreen picture of width x height pixels.
std::unique_ptr<SdlRenderer> makeHeadlessRenderer(int width, int height);

}  // namespace platform
