#pragma once

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Registration.h"

namespace platform {

class Image;

// A control that runs its onClick calls when tapped (a touch that begins and ends on it,
// without dragging). Its look is the Image on its node, tinted by normalColor,
// pressedColor (while a finger holds it) or disabledColor (while it cannot react), or
// showing pressedSprite while held when one is set. A button that is not interactable
// (it does nothing) also tints itself and every image and text on it by offColor, so a
// faded icon says so; the default, white, leaves the look as it is.
// An interactable button follows every frame what lets it react (its canvas groups, the
// modals above it). One that is not interactable shows the disabled look whatever is above
// it, so it is set once and the button leaves the frame's updates until it is made
// interactable again: a carousel's thousands of lock signs, all but one not pressable,
// cost the frame nothing.
class Button : public Component {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);  // the look follows at once
  // Active in the tree, enabled, interactable, and every canvas group above lets controls react.
  bool canReact() const;
  bool press();                               // clicks when it can react; returns whether it clicked
  int clickCount() const { return clicks_; }  // clicks so far
  void setHeld(bool held) { held_ = held; }   // a finger is on it (the dispatcher's press)
  bool held() const { return held_; }
  const Event& onClick() const { return onClick_; }
  Event& onClick() { return onClick_; }

  void onEnable() override;                            // shows the look of the current state
  void update() override;                              // shows the look of the current state
  void onDisable() override;                           // drops the pressed look
  void dumpState(nlohmann::json& out) const override;  // "interactable", "onClick": the bound calls

  static void describe(ClassBuilder<Button>& c);

 private:
  void showLook();
  void showCarriedTint();  // offColor, or none, on the graphics below the button's own image

  bool interactable_ = true;
  Event onClick_;
  Color normalColor_ = kWhite;
  Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor_ = kWhite;
  Color offColor_ = kWhite;
  Color carriedTint_ = kWhite;  // what the graphics below were last tinted with
  Sprite pressedSprite_;
  bool held_ = false;
  Image* image_ = nullptr;  // the look's image on this node, once found
  int clicks_ = 0;
};

}  // namespace platform
