#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/EventDispatcher.h"

namespace platform {

// The scene's UI event dispatcher: made current when the component is enabled, it routes
// the engine's touches once a frame while it is current and switched on.
class EventSystem : public Component {
 public:
  EventDispatcher& dispatcher() { return dispatcher_; }
  void onEnable() override;  // makes the dispatcher current
  void update() override;    // routes this frame's touches

 private:
  EventDispatcher dispatcher_;
};

}  // namespace platform
