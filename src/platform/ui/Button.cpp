/*
 * Runs a button's click calls and keeps its look in step with its state. Enabling, disabling, each
 * update and a change of interactable all end in showLook, which derives tint and sprite afresh
 * from the current flags, so no caller has to say what changed.
 */
#include "platform/ui/Button.h"

#include <nlohmann/json.hpp>

#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {
const Registration<Button> kButton("Button", &Button::describe);
}  // namespace

void Button::describe(ClassBuilder<Button>& c) {
  c.field("interactable", &Button::interactable_);
  c.field("onClick", &Button::onClick_);
  c.field("normalColor", &Button::normalColor_);
  c.field("pressedColor", &Button::pressedColor_);
  c.field("disabledColor", &Button::disabledColor_);
  c.field("offColor", &Button::offColor_);
  c.field("pressedSprite", &Button::pressedSprite_);
}

bool Button::canReact() const { return interactable_ && isActiveAndEnabled() && groupsAllowInteraction(node()); }

bool Button::press() {
  if (!canReact()) return false;
  // Counted before the calls run, so the count already includes this press while they do.
  ++clicks_;
  onClick_.invoke();
  return true;
}

void Button::setInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  showLook();
}

void Button::onEnable() { showLook(); }

void Button::update() { showLook(); }

void Button::dumpState(nlohmann::json& out) const {
  out["interactable"] = interactable_;
  out["onClick"] = describeCalls(onClick_);
}

void Button::onDisable() {
  // Cleared before showLook, so a press cut short by disabling doesn't show again on re-enabling.
  held_ = false;
  showLook();
}

// Components stay on their node for its whole life, so the image once found is kept.
void Button::showLook() {
  setUpdating(interactable_);
  if (!image_) image_ = node().getComponent<Image>();
  // Comes before the null check, so a button without an Image still tints the graphics below it.
  showCarriedTint();
  Image* image = image_;
  if (!image) return;
  bool reacting = canReact();
  bool pressed = reacting && held_;
  const Color off = interactable_ ? kWhite : offColor_;
  // A button blocked only by its group gets disabledColor_ alone; one with interactable_ off gets
  // disabledColor_ times offColor_.
  image->setStateTint((!reacting ? disabledColor_ : pressed ? pressedColor_ : normalColor_) * off);
  image->setOverrideSprite(pressed ? pressedSprite_ : Sprite());
}

// Walks the graphics below only when the tint changes: a button showing one look costs
// the frame nothing more.
void Button::showCarriedTint() {
  const Color tint = interactable_ ? kWhite : offColor_;
  if (tint == carriedTint_) return;
  carriedTint_ = tint;
  for (Graphic* graphic : node().getComponentsInChildren<Graphic>(true))
    if (graphic != image_) graphic->setStateTint(tint);
}

}  // namespace platform
