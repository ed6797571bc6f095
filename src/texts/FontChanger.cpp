/*
 * Registers a component whose one operation walks the node's subtree and sets the same font on the
 * texts it finds, inactive ones included.
 */
#include "texts/FontChanger.h"

#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Text.h"

namespace {

const platform::Registration<FontChanger> kFontChanger("FontChanger", [](auto& c) {
  c.field("font", &FontChanger::font);
  c.op("ChangeFont", &FontChanger::ChangeFont);
});

}  // namespace

void FontChanger::ChangeFont() {
  if (!font) return;
  for (platform::Text* text : node().getComponentsInChildren<platform::Text>(/*includeInactive=*/true))
    text->setFont(font);
}
