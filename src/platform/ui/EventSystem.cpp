/*
 * Runs the current dispatcher once a frame, touches first, then the focus keys, which click
 * through its tap().
 */
#include "platform/ui/EventSystem.h"

#include "platform/Engine.h"
#include "platform/scene/Registration.h"

namespace platform {

namespace {
const Registration<EventSystem> kEventSystem("EventSystem", &EventSystem::describe);
}  // namespace

void EventSystem::describe(ClassBuilder<EventSystem>& c) { c.field("focusRing", &EventSystem::focusRing_); }

void EventSystem::onEnable() { dispatcher_.makeCurrent(); }

void EventSystem::update() {
  if (EventDispatcher::current() != &dispatcher_) return;
  dispatcher_.process(engine().tree(), engine().input());
  // Asked again after the touches, so switching off while they are routed also silences the keys.
  if (dispatcher_.enabled()) focus_.process(engine().tree(), engine().input(), dispatcher_, focusRing_);
}

}  // namespace platform
