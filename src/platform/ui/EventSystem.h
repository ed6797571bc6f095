#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Registration.h"
#include "platform/ui/EventDispatcher.h"
#include "platform/ui/KeyboardFocus.h"

namespace platform {

// The scene's UI event dispatcher: made current when the component is enabled, it routes
// the engine's touches and the keyboard focus's keys once a frame while it is current and
// switched on. Scene data: "focusRing", an optional node laid over the focused button.
class EventSystem : public Component {
 public:
  EventDispatcher& dispatcher() { return dispatcher_; }
  const KeyboardFocus& focus() const { return focus_; }
  void onEnable() override;  // makes the dispatcher current
  void update() override;    // routes this frame's touches, then the focus keys

  static void describe(ClassBuilder<EventSystem>& c);

 private:
  EventDispatcher dispatcher_;
  KeyboardFocus focus_;
  Node* focusRing_ = nullptr;
};

}  // namespace platform
