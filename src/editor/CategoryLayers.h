#pragma once

#include "editor/MyType.h"

class ObjectContainer;
namespace categories {
struct Category;
}

// What choosing an item of a carousel category does to that category's layers, as its row
// says: hidden while its chooser is open, an owned item put on, shown again when settled.
namespace categorylayers {

// Its chooser opens: the layer that wears it, its back part and the layers it excludes are hidden.
void hideWhileChoosing(const ObjectContainer& oc, const categories::Category& category);
void showWorn(const ObjectContainer& oc, const categories::Category& category);  // shown again
// An owned item onto its category's layers: the front layer takes its sprite and tint, the
// layers it excludes lose their garment, then the second picture, then the back part that
// the back-layer carousel holds. Nothing for a record without a category or an image.
void putOn(const ObjectContainer& oc, const MyType& record);
// A cancel on an item that is not owned: the dress shown again, or, without one, what it excludes.
void showAfterCancel(const ObjectContainer& oc);

}  // namespace categorylayers
