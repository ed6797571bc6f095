#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vec.h"

namespace platform {

class Sprite;

// The drawing surface of one frame, handed to each Drawable in tree order.
// Rectangles are screen pixels with the origin at the lower-left corner, y up.
class RenderContext {
 public:
  virtual ~RenderContext() = default;
  // Draws the sprite's picture stretched over `screenRect`, its colours multiplied by
  // `tint` and its alpha by the opacity in effect (canvas groups above the node).
  virtual void drawSprite(const Sprite& sprite, Rect screenRect, Color tint) = 0;
  virtual float opacity() const = 0;  // product of the canvas-group opacities above the node
};

// A component that draws itself when the renderer reaches its node. Later siblings and
// children draw on top of earlier ones.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void draw(RenderContext& context) const = 0;
};

}  // namespace platform
