/*
 * Links look-code parts to the scene's items: a part's row names the controller's list, and an
 * item's pictures and colours become the values that owned compares.
 */
#include "designs/LookItems.h"

#include "designs/LookParts.h"
#include "editor/Layers.h"
#include "platform/Engine.h"
#include "platform/math/Color.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"

namespace lookitems {

namespace {

// Sprite name, a space, then the colour string; the second picture is not in the key.
std::string keyOf(const platform::Image& item) {
  return item.spriteName() + " " + platform::toColorString(item.color());
}

}  // namespace

const std::vector<platform::Image*>& itemsOf(const GirlClass& controller, lookcode::Part part) {
  return controller.items(lookparts::all()[part].items);
}

LookCatalogue::Values valuesOf(lookcode::Part part, const platform::Image& item) {
  const std::string& sprite = item.spriteName();
  const std::string colour = platform::toColorString(item.color());
  // The part's value count picks the form: 1 is the sprite, 2 adds its colour, otherwise the
  // second picture's pair follows.
  const int count = LookCatalogue::valueCount(part);
  if (count == 1) return {sprite};
  if (count == 2) return {sprite, colour};
  const platform::Image* second = layers::secondPicture(&item.node());
  if (!second) return {sprite, colour, "clear_texture", "FFFFFFFF"};
  return {sprite, colour, second->spriteName(), platform::toColorString(second->color())};
}

bool isBought(lookcode::Part part) { return lookparts::all()[part].bought; }

// The whole value list must match, and the first matching item alone decides.
bool owned(const GirlClass& controller, lookcode::Part part, const LookCatalogue::Values& values) {
  for (const platform::Image* item : itemsOf(controller, part))
    if (item && valuesOf(part, *item) == values) return platform::engine().store().hasKey(keyOf(*item));
  return false;
}

}  // namespace lookitems
