#pragma once

#include "platform/math/Color.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Component.h"

namespace platform {

// A UI element that draws itself over its node's rectangle and can catch taps: the common
// part of images and texts.
class Graphic : public Component, public Drawable {
 public:
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  bool raycastTarget() const { return raycastTarget_; }  // catches taps over its rectangle
  void setRaycastTarget(bool on) { raycastTarget_ = on; }
  // The look a control puts on the element (pressed, disabled); multiplies the colour
  // without changing it, so code reading color() sees the scene's value.
  void setStateTint(Color tint) { stateTint_ = tint; }
  Color drawColor() const { return color_ * stateTint_; }

 protected:
  Color color_ = kWhite;
  bool raycastTarget_ = true;
  Color stateTint_ = kWhite;
};

}  // namespace platform
