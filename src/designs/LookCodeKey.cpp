/*
 * Passes Ctrl+V to the paste control it is wired to, provided screenAtRest() accepts the listed
 * screens; without a control it does nothing.
 */
#include "designs/LookCodeKey.h"

#include "designs/LookCodes.h"
#include "editor/ScreenAtRest.h"
#include "editor/Shortcut.h"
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
  if (codes && ctrlShortcut(kKeyV, false) && screenAtRest(screens)) codes->pasteLookCode();
}
