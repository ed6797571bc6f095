#include "editor/Buttons.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 20> kNames = {"closed",   "load",        "skintone",  "makeup",      "hair",
                                                     "nextmain", "backdressup", "belts",     "hairaccess",  "bracelets",
                                                     "earings",  "glasses",     "necklaces", "dresses",     "tshirt",
                                                     "bottom",   "shoes",       "purses",    "nextdressup", "veil"};

}  // namespace

std::string buttonName(Buttons value) {
  auto index = static_cast<std::size_t>(value);
  if (index < kNames.size()) return std::string(kNames[index]);
  // A scene may bind a number outside the list; the log still names what was pressed.
  return std::to_string(static_cast<int>(value));
}
