#include "menus/KeysHelp.h"

#include "bridge/Input.h"
#include "menus/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<KeysHelp> kKeysHelp("KeysHelp", [](auto& c) { c.field("popup", &KeysHelp::popup); });

}  // namespace

void KeysHelp::update() {
  if (!popup || !MenuManager::instance || !Input::GetKeyDown(platform::kKeyF1)) return;
  // One popup at a time: the keys wait until the open one (a purchase, the exit question) is closed.
  const platform::Animator* open = MenuManager::instance->temp;
  if (open && open != popup) return;
  MenuManager::instance->PlayOpenInAnimation(popup);  // the open keys popup closes instead
}
