#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"

class ObjectContainer;

// What the girl wears on the main and dress-up screens, layer by layer: the main stage's body,
// hands, make-up and hair and every dress-up category's layers. The dress-up stage's copies
// of the body, hands, make-up and hair are left out: moving on to dress-up copies them again.
namespace wornlayers {

struct Picture {
  platform::Sprite sprite;
  platform::Color color;
  bool shown = false;
  friend bool operator==(const Picture&, const Picture&) = default;
};

struct Layer {
  Picture front;
  Picture second;  // the second picture; an empty sprite for a layer without one
  friend bool operator==(const Layer&, const Layer&) = default;
};

using Look = std::vector<Layer>;  // in the order of the body rows, then the category table

Look capture(const ObjectContainer& oc);
// Puts `look` back on the layers it was read from; the skin-tone preview follows the body,
// so that opening that chooser starts from what is worn.
void putOn(const ObjectContainer& oc, const Look& look);

}  // namespace wornlayers
