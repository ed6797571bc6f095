/*
 * Keeps one image in step with the skin tone of the body layers. Each update() takes the first
 * active body, compares its sprite name and the result of worn() with those of the last change,
 * and looks a picture up only when either differs. The image is found in awake(); without it
 * update() does nothing.
 */
#include "editor/SkinToneLayer.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Image.h"

namespace {

const platform::Registration<SkinToneLayer> kSkinToneLayer("SkinToneLayer", [](auto& c) {
  c.field("bodies", &SkinToneLayer::bodies);
  c.field("prefix", &SkinToneLayer::prefix);
  c.field("whileWorn", &SkinToneLayer::whileWorn);
});

constexpr std::string_view kClear = "clear_texture";

// "body04" with prefix "eyelids" -> "eyelids04"; "" for a sprite that is not a body.
std::string pictureFor(const std::string& body, const std::string& prefix) {
  const std::string bodyPrefix = "body";
  // A bare "body" has no number to carry over, so it is refused as well.
  if (body.size() <= bodyPrefix.size() || body.compare(0, bodyPrefix.size(), bodyPrefix) != 0) return "";
  return prefix + body.substr(bodyPrefix.size());
}

}  // namespace

void SkinToneLayer::awake() { image_ = node().getComponent<platform::Image>(); }

bool SkinToneLayer::worn() const {
  if (whileWorn.empty()) return true;
  return std::any_of(whileWorn.begin(), whileWorn.end(), [](const platform::Image* layer) {
    // An active layer may hold the clear picture, which counts as wearing nothing.
    return layer && layer->node().activeInHierarchy() && !layer->spriteName().empty() && layer->spriteName() != kClear;
  });
}

void SkinToneLayer::update() {
  if (!image_) return;
  const bool show = worn();
  for (platform::Image* body : bodies) {
    if (!body || !body->node().activeInHierarchy()) continue;
    if (body->spriteName() == shownBody_ && show == shown_) return;
    // Remembered before the lookup, so a missing picture is logged once per change and not every
    // frame; the image then keeps its earlier sprite.
    shownBody_ = body->spriteName();
    shown_ = show;
    if (!show) {
      image_->setSprite({});
    } else if (auto picture = platform::SpriteLibrary::global().find(pictureFor(shownBody_, prefix))) {
      image_->setSprite(*picture);
    } else {
      platform::debugLog("SkinToneLayer: no " + prefix + " picture for " + shownBody_);
    }
    return;
  }
}
