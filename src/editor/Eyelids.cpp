/*
 * Keeps the closed-eye picture matched to the body sprite on view. Each frame, update takes the
 * first active body in list order, and looks up new lids only when that body's sprite name has
 * changed.
 */
#include "editor/Eyelids.h"

#include "platform/log/Log.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Image.h"

namespace {

const platform::Registration<Eyelids> kEyelids("Eyelids", [](auto& c) { c.field("bodies", &Eyelids::bodies); });

// "body04" -> "eyelids04"; "" for a sprite that is not a body.
std::string lidsFor(const std::string& body) {
  // The name must be longer than the prefix: "body" alone has no number to carry over and gives
  // "".
  const std::string prefix = "body";
  if (body.size() <= prefix.size() || body.compare(0, prefix.size(), prefix) != 0) return "";
  return "eyelids" + body.substr(prefix.size());
}

}  // namespace

void Eyelids::awake() { image_ = node().getComponent<platform::Image>(); }

void Eyelids::update() {
  if (!image_) return;
  for (platform::Image* body : bodies) {
    if (!body || !body->node().activeInHierarchy()) continue;
    if (body->spriteName() == shownBody_) return;
    // Remembered before the lookup, so a body without lids is logged once and not every frame; the
    // layer then keeps its former picture.
    shownBody_ = body->spriteName();
    if (auto lids = platform::SpriteLibrary::global().find(lidsFor(shownBody_)))
      image_->setSprite(*lids);
    else
      platform::debugLog("Eyelids: no closed eyes for " + shownBody_);
    return;
  }
}
