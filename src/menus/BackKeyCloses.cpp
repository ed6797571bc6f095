/*
 * Lets Escape close the popup this component sits on, provided its modal is the topmost one. The
 * press is taken first, then either the control's button is pressed or the menu manager plays the
 * closing animation.
 */
#include "menus/BackKeyCloses.h"

#include "bridge/Input.h"
#include "menus/MenuManager.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Modal.h"

namespace {

const platform::Registration<BackKeyCloses> kBackKeyCloses("BackKeyCloses", [](auto& c) {
  c.field("control", &BackKeyCloses::control);
  c.updateOrder(platform::UpdateOrder::kTakesKeys);
});

}  // namespace

void BackKeyCloses::update() {
  const platform::Modal* modal = node().getComponent<platform::Modal>();
  if (!modal || platform::topModal(platform::engine().tree()) != modal) return;
  // The key is taken before settled() is asked; the other way round, a press during opening would
  // reach other components.
  if (!Input::TakeKeyDown(platform::kKeyEscape) || !modal->settled()) return;
  if (control) {
    if (platform::Button* button = control->getComponent<platform::Button>()) button->press();
    return;
  }
  if (MenuManager::instance) MenuManager::instance->PlayStopInAnimation(node().getComponent<platform::Animator>());
}
