/*
 * Picks the picture an image shows, works out where it lands and draws it there in the tinted
 * colour. Drawing and measuring both go through shownSprite, so the placement comes from the same
 * cut sprite that is drawn. Without a sprite nothing is drawn and the rectangle is empty.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"

namespace platform {

namespace {

const Registration<Image> kImage("Image", &Image::describe);

// The largest rectangle of `aspect` (width / height) centred in `rect`.
Rect fitAspect(Rect rect, Vec2 size) {
  if (size.x <= 0 || size.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  // The smaller ratio keeps both sides inside: a 200x100 size in a 100x100 rectangle scales by 0.5
  // to 100x50, leaving 25 above and below.
  float scale = std::min(rect.width / size.x, rect.height / size.y);
  Vec2 fitted = size * scale;
  return {rect.x + (rect.width - fitted.x) / 2, rect.y + (rect.height - fitted.y) / 2, fitted.x, fitted.y};
}

}  // namespace

void Image::describe(ClassBuilder<Image>& c) {
  c.field("sprite", &Image::sprite_);
  c.field("closeUp", &Image::closeUp_);
  c.field("sourceRect", &Image::sourceRect_);
  c.field("color", &Image::color_);
  c.field("preserveAspect", &Image::preserveAspect_);
  c.field("fitToContent", &Image::fitToContent_);
  c.field("raycastTarget", &Image::raycastTarget_);
}

Rect placeSprite(const SpriteLayout& layout, Rect rect, bool fitToContent, bool preserveAspect) {
  if (fitToContent) return preserveAspect ? fitAspect(rect, layout.size) : rect;
  Rect canvas = preserveAspect ? fitAspect(rect, layout.canvas) : rect;
  if (layout.canvas.x <= 0 || layout.canvas.y <= 0) return canvas;
  // For a 100x200 canvas in a 50x100 rectangle at y 0 the scale is 0.5; content 60 high at offset
  // 40 has its top at 80 and its lower edge at 50.
  Vec2 scale{canvas.width / layout.canvas.x, canvas.height / layout.canvas.y};
  // The offset is measured from the canvas' top-left corner, downwards.
  float top = canvas.y + canvas.height - layout.offset.y * scale.y;
  Vec2 size = layout.size * scale;
  return {canvas.x + layout.offset.x * scale.x, top - size.y, size.x, size.y};
}

const Sprite& Image::shownSprite() const {
  const Sprite& whole = override_ ? override_ : closeUp_ ? closeUp_ : sprite_;
  if (!whole || sourceRect_.width <= 0 || sourceRect_.height <= 0) return whole;
  // The cut is kept until the picture or the rectangle changes, so repeated calls reuse it; the
  // reference returned is to cut_ itself, which a later call may overwrite.
  if (!(cutFrom_ == whole) || cutTo_ != sourceRect_) {
    cutFrom_ = whole;
    cutTo_ = sourceRect_;
    cut_ = whole.part(sourceRect_);
  }
  return cut_;
}

Rect Image::drawnRect() const {
  const Sprite& shown = shownSprite();
  if (!shown) return {};
  return placeSprite(shown.layout(), node().worldRect(), fitToContent_, preserveAspect_);
}

void Image::draw(RenderContext& context) const {
  const Sprite& shown = shownSprite();
  if (!shown) return;
  context.drawSprite(shown, drawnRect(), drawColor());
}

void Image::dumpState(nlohmann::json& out) const {
  out["sprite"] = spriteName();
  out["color"] = toColorString(color_);
  if (closeUp_) out["closeUp"] = closeUp_.name();
  if (sourceRect_.width > 0 && sourceRect_.height > 0)
    out["sourceRect"] = {sourceRect_.x, sourceRect_.y, sourceRect_.width, sourceRect_.height};
}

}  // namespace platform
