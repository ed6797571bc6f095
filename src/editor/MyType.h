#pragma once

#include <string>

#include "platform/Forward.h"

// The selection record that carries an item from its carousel to the editor and the
// purchase dialog. One object is shared by reference among its holders: the carousel
// refills it in place, so every holder sees the latest centred item.
struct MyType {
  platform::Image* image = nullptr;  // the item's image element in its carousel; none in an empty record
  std::string color;                 // colour string of the item's tint
  std::string itemName;              // the item's sprite name
  std::string objName;               // category name (the carousel's node name); "" for none

  std::string itemKey() const { return itemName + " " + color; }  // " " for an empty record
};
