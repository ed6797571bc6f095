#include "designs/LookCodeKey.h"

#include "bridge/Input.h"
#include "designs/LookCodes.h"
#include "editor/ScreenAtRest.h"
#include "menus/Menu.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<LookCodeKey> kLookCodeKey("LookCodeKey", [](auto& c) {
  c.field("codes", &LookCodeKey::codes);
  c.field("screens", &LookCodeKey::screens);
});

constexpr int kKeyV = 'v';

}  // namespace

void LookCodeKey::update() {
  const bool ctrl = Input::GetKey(platform::kKeyLeftCtrl) || Input::GetKey(platform::kKeyRightCtrl);
  if (codes && ctrl && Input::GetKeyDown(kKeyV) && screenAtRest(screens)) codes->pasteLookCode();
}
