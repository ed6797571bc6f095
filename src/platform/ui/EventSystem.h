#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Registration.h"
#include "platform/ui/EventDispatcher.h"
#include "platform/ui/KeyboardFocus.h"

namespace platform {

// The scene's UI event dispatcher: made current when the component is enabled, it routes
// the engine's touches and the keyboard focus's keys once a frame while it is current and
// switched on. Scene data: "focusRing", an optional node laid over the focused button;
// "popupSettleSeconds", how long every popup and menu of the scene is fully shown before its
// controls react (default EventDispatcher::kDefaultSettleSeconds).
class EventSystem : public Component {
 public:
  EventDispatcher& dispatcher() { return dispatcher_; }
  const KeyboardFocus& focus() const { return focus_; }
  void awake() override;     // hands the settle time to the dispatcher
  void onEnable() override;  // makes the dispatcher current
  void update() override;    // routes this frame's touches, then the focus keys

  static void describe(ClassBuilder<EventSystem>& c);

 private:
  EventDispatcher dispatcher_;
  KeyboardFocus focus_;
  Node* focusRing_ = nullptr;
  float popupSettleSeconds_ = static_cast<float>(EventDispatcher::kDefaultSettleSeconds);
};

}  // namespace platform
