#pragma once

#include <string>

#include "platform/Forward.h"

namespace categories {
struct Category;
}

// The selection record that carries an item from its carousel to the editor and the
// purchase dialog. One object is shared by reference among its holders: the carousel
// refills it in place, so every holder sees the latest centred item.
struct MyType {
  platform::Image* image = nullptr;                // the item's image element in its carousel; none in an empty record
  std::string color;                               // colour string of the item's tint
  std::string itemName;                            // the item's sprite name
  std::string objName;                             // category name (the carousel's node name); "" for none
  const categories::Category* category = nullptr;  // that category's row, as the carousel holds it; null for none

  std::string itemKey() const { return itemName + " " + color; }  // " " for an empty record
  void clearCategory() {  // the record names no category any more (its purchase ended)
    objName.clear();
    category = nullptr;
  }
};
