#pragma once

#include <string>
#include <vector>

#include "designs/GirlClass.h"
#include "designs/LookCatalogue.h"
#include "designs/LookCode.h"
#include "platform/Forward.h"

// The scene's items behind the parts of a look code: the controller's item lists, what an
// item puts on the capture stage, and whether the player owns it.
namespace lookitems {

const std::vector<platform::Image*>& itemsOf(const GirlClass& controller, lookcode::Part part);
// The design record values an item gives its part (a garment without a second picture
// gives the clear one).
LookCatalogue::Values valuesOf(lookcode::Part part, const platform::Image& item);
// Parts a player buys items for; the others (body, hands, the back layers) come with what
// is chosen or are free.
bool isBought(lookcode::Part part);
// The item of the part showing `values` is owned (its item key is in the store); false
// when the scene has no such item.
bool owned(const GirlClass& controller, lookcode::Part part, const LookCatalogue::Values& values);

}  // namespace lookitems
