#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Shows a sprite over the node's rectangle, tinted by its colour. Two placements:
//  - in place (default): the rectangle is the sprite's whole canvas and the trimmed content
//    is drawn at its offset on it, so layers drawn on one canvas line up;
//  - fit to content: the trimmed content fills the rectangle (carousel items, thumbnails).
// With preserveAspect the canvas (or content) keeps its proportions, centred in the rectangle.
class Image : public Graphic {
 public:
  const Sprite& sprite() const { return sprite_; }
  void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  const std::string& spriteName() const { return sprite_.name(); }  // "" when no sprite
  // A sprite shown instead of sprite() without replacing it (a pressed button's look).
  void setOverrideSprite(Sprite sprite) { override_ = std::move(sprite); }
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { preserveAspect_ = on; }
  bool fitToContent() const { return fitToContent_; }
  void setFitToContent(bool on) { fitToContent_ = on; }

  Rect drawnRect() const;  // where the picture lands, screen pixels; empty without a sprite
  void draw(RenderContext& context) const override;
  void dumpState(nlohmann::json& out) const override;  // "sprite" (name) and "color" (colour string)

  static void describe(ClassBuilder<Image>& c);

 private:
  const Sprite& shown() const { return override_ ? override_ : sprite_; }

  Sprite sprite_;
  Sprite override_;
  bool preserveAspect_ = false;
  bool fitToContent_ = false;
};

// Where a sprite of `layout` lands in `rect` (lower-left origin, y up) by the rules above.
Rect placeSprite(const SpriteLayout& layout, Rect rect, bool fitToContent, bool preserveAspect);

}  // namespace platform
