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
// showing pressedSprite while held when one is set.
class Button : public Component {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // Active in the tree, enabled, interactable, and every canvas group above lets controls react.
  bool canReact() const;
  bool press();                               // clicks when it can react; returns whether it clicked
  int clickCount() const { return clicks_; }  // clicks so far
  void setHeld(bool held) { held_ = held; }   // a finger is on it (the dispatcher's press)
  bool held() const { return held_; }
  const Event& onClick() const { return onClick_; }
  Event& onClick() { return onClick_; }

  void update() override;                              // shows the look of the current state
  void onDisable() override;                           // drops the pressed look
  void dumpState(nlohmann::json& out) const override;  // "interactable", "onClick": the bound calls

  static void describe(ClassBuilder<Button>& c);

 private:
  void showLook();

  bool interactable_ = true;
  Event onClick_;
  Color normalColor_ = kWhite;
  Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor_ = kWhite;
  Sprite pressedSprite_;
  bool held_ = false;
  Image* image_ = nullptr;  // the look's image on this node, once found
  int clicks_ = 0;
};

}  // namespace platform
