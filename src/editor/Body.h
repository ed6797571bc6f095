#pragma once

#include <span>
#include <string_view>

#include "editor/ObjectContainer.h"

// The girl's own parts, which no carousel category dresses: the make-up, the body and the
// hands, one row each, on all four stages. As with the categories, a part's facts live in
// its row only: its layers, the items a design is restored from, its entry in the record.
namespace body {

struct Part {
  std::string_view layers;               // ObjectContainer's fields: the stem, then "", "Preview", "DressUp", "Capture"
  StageLayers ObjectContainer::*stages;  // where ObjectContainer holds them
  std::string_view items;    // GirlClass's field of the items a design is restored from: stem + "ScrollContent"
  std::string_view entries;  // its entries in the design record (GirlClass::Girl): the sprite
  // The make-up: its second picture goes along from stage to stage (not its tint), and its
  // items' pictures sit two "Image" levels below the items.
  bool makeUp;
};

std::span<const Part> parts();

}  // namespace body
