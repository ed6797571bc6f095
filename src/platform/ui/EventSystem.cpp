/*
 * Runs the scene's UI input: awake checks the settle time and hands it to the dispatcher, onEnable
 * makes that dispatcher current, and update, while it stays current, feeds it touches and then the
 * focus keys.
 */
#include "platform/ui/EventSystem.h"

#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/scene/Registration.h"

namespace platform {

namespace {
const Registration<EventSystem> kEventSystem("EventSystem", &EventSystem::describe);
}  // namespace

void EventSystem::describe(ClassBuilder<EventSystem>& c) {
  c.field("focusRing", &EventSystem::focusRing_);
  c.field("popupSettleSeconds", &EventSystem::popupSettleSeconds_);
}

void EventSystem::awake() {
  if (popupSettleSeconds_ < 0 || popupSettleSeconds_ > 5)
    throw PlatformError("EventSystem on '" + node().path() + "': popupSettleSeconds must lie in 0..5 s, got " +
                        std::to_string(popupSettleSeconds_));
  dispatcher_.setSettleSeconds(popupSettleSeconds_);
}

void EventSystem::onEnable() { dispatcher_.makeCurrent(); }

void EventSystem::update() {
  if (EventDispatcher::current() != &dispatcher_) return;
  const InputGate& gate = engine().inputGate();
  // Called even while the gate blocks, because process then lets go of the fingers still held;
  // only the focus keys are skipped.
  dispatcher_.process(engine().tree(), engine().input(), gate);
  if (dispatcher_.enabled() && !gate.blocked())
    focus_.process(engine().tree(), engine().input(), dispatcher_, focusRing_);
}

}  // namespace platform
