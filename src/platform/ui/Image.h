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
// A close-up is a picture drawn instead of the sprite while the sprite stays what the
// element stands for (a list tile shows a small item up close; choosing it wears the sprite).
// A source rectangle shows only that part of the picture's canvas, as if it were the whole
// canvas (a tile zooms in on one earring of a pair drawn on the body canvas).
class Image : public Graphic {
 public:
  const Sprite& sprite() const { return sprite_; }
  void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  const std::string& spriteName() const { return sprite_.name(); }  // "" when no sprite
  // A sprite shown instead of sprite() without replacing it (a pressed button's look).
  void setOverrideSprite(Sprite sprite) { override_ = std::move(sprite); }
  const Sprite& closeUp() const { return closeUp_; }  // no sprite when the sprite itself is shown
  void setCloseUp(Sprite sprite) { closeUp_ = std::move(sprite); }
  // Canvas pixels, x and y of the top-left corner, y down; an empty one shows the whole canvas.
  Rect sourceRect() const { return sourceRect_; }
  void setSourceRect(Rect frame) { sourceRect_ = frame; }
  // What is drawn: the pressed look, else the close-up, else the sprite, cut to the source rectangle.
  const Sprite& shownSprite() const;
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { preserveAspect_ = on; }
  bool fitToContent() const { return fitToContent_; }
  void setFitToContent(bool on) { fitToContent_ = on; }

  Rect drawnRect() const;  // where the picture lands, screen pixels; empty without a sprite
  void draw(RenderContext& context) const override;
  void dumpState(nlohmann::json& out)
      const override;  // "sprite" (name), "color" (colour string), "closeUp", "sourceRect" when set

  static void describe(ClassBuilder<Image>& c);

 private:
  Sprite sprite_;
  Sprite override_;
  Sprite closeUp_;
  Rect sourceRect_;
  // The last sprite cut to a source rectangle, that rectangle and the part.
  mutable Sprite cutFrom_, cut_;
  mutable Rect cutTo_;
  bool preserveAspect_ = false;
  bool fitToContent_ = false;
};

// Where a sprite of `layout` lands in `rect` (lower-left origin, y up) by the rules above.
Rect placeSprite(const SpriteLayout& layout, Rect rect, bool fitToContent, bool preserveAspect);

}  // namespace platform
