#include "platform/ui/EventSystem.h"

#include "platform/Engine.h"
#include "platform/scene/Registration.h"

namespace platform {

namespace {
const Registration<EventSystem> kEventSystem("EventSystem");
}  // namespace

void EventSystem::onEnable() { dispatcher_.makeCurrent(); }

void EventSystem::update() {
  if (EventDispatcher::current() != &dispatcher_) return;
  dispatcher_.process(engine().tree(), engine().input());
}

}  // namespace platform
