#pragma once

#include <span>
#include <string_view>

#include "editor/ObjectContainer.h"

// The girl's own parts, which no carousel category dresses: the make-up, the body and the
// hands, one row each, on all four stages. As with the categories, what the game needs of a
// part lives in its row: where its layers are, the items a design is restored from, its
// entry in the record. ObjectContainer names its own layer fields in the scene.
namespace body {

struct Part {
  StageLayers ObjectContainer::*stages;  // the part's layers on the four stages
  std::string_view items;    // GirlClass's field of the items a design is restored from: stem + "ScrollContent"
  std::string_view entries;  // its entries in the design record (GirlClass::Girl): the sprite
  // The make-up: its second picture goes along from stage to stage (not its tint), and its
  // items' pictures sit two "Image" levels below the items.
  bool makeUp;
};

std::span<const Part> parts();

}  // namespace body
