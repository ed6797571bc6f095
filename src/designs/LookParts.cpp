#include "designs/LookParts.h"

#include <algorithm>
#include <array>

#include "designs/LookCode.h"
#include "editor/Body.h"
#include "editor/Categories.h"

namespace lookparts {

namespace {

using categories::Category;

// Format "1": each part by the catalogue's word and the row it stands for (a body part by
// its record entries, a category by its name), in code order. The order is the format.
struct Known {
  std::string_view name;
  std::string_view row;
  bool back = false;
};
constexpr std::array<Known, lookcode::kPartCount> kFormat1 = {{
    {"body", "girl"},
    {"hands", "hands"},
    {"makeup", "makeup"},
    {"hair", "HairstylePanel"},
    {"earrings", "Earings"},
    {"bracelets", "Bracelets"},
    {"dresses", "Dresses"},
    {"belts", "Belts"},
    {"tshirt", "TShirt"},
    {"bottom", "BottomParts"},
    {"shoes", "Shoes"},
    {"shoes_back", "Shoes", true},
    {"purses", "Purses"},
    {"hair_accessories", "HairAccessories"},
    {"glasses", "Glasses"},
    {"necklace", "Necklace"},
    {"veil", "HairAccessories3Front"},
    {"veil_back", "HairAccessories3Front", true},
    {"background", "background"},
}};

// The photo's setting is a part of no row: its record entry and its items are both "background".
constexpr std::string_view kSetting = "background";

// A category's front: its garment group (sprite, colour, second picture's sprite and
// colour), or without a second picture its sprite and its colour entry.
LookPart frontOf(const Category& c, std::string name) {
  const std::string_view e = c.record.entries;
  std::vector<Value> values = c.secondPicture ? std::vector<Value>{{e, 0}, {e, 1}, {e, 2}, {e, 3}}
                                              : std::vector<Value>{{e, 0}, {c.record.colorEntries, 0}};
  return {std::move(name), std::move(values), c.front.items, true};
}

// Its back part: sprite and colour, after the front's values in the same entries.
LookPart backOf(const Category& c, std::string name, int front) {
  const std::string_view e = c.record.entries;
  const std::size_t at = c.secondPicture ? 4 : 1;
  return {std::move(name), {{e, at}, {e, at + 1}}, c.back.items, false, front};
}

// The part of format "1" that `k` names, from its row; a back part finds its front in `before`.
LookPart known(const Known& k, const std::vector<LookPart>& before) {
  if (k.row == kSetting) return {std::string(k.name), {{kSetting, 0}}, kSetting, true};
  for (const auto& part : body::parts())
    // The make-up is the one part of the girl herself that is sold.
    if (part.entries == k.row) return {std::string(k.name), {{part.entries, 0}}, part.items, part.makeUp};
  const Category& c = *categories::named(k.row);
  if (!k.back) return frontOf(c, std::string(k.name));
  const auto front =
      std::find_if(before.begin(), before.end(), [&](const LookPart& p) { return p.items == c.front.items; });
  return backOf(c, std::string(k.name), static_cast<int>(front - before.begin()));
}

bool inFormat1(const Category& c) {
  return std::any_of(kFormat1.begin(), kFormat1.end(), [&](const Known& k) { return k.row == c.name; });
}

std::vector<LookPart> make() {
  std::vector<LookPart> parts;
  parts.reserve(kFormat1.size() + 2 * categories::all().size());
  for (const Known& k : kFormat1) parts.push_back(known(k, parts));
  for (const Category& c : categories::all()) {
    if (inFormat1(c)) continue;
    const std::string name(c.record.entries);
    parts.push_back(frontOf(c, name));
    if (c.hasBack()) parts.push_back(backOf(c, name + "_back", static_cast<int>(parts.size()) - 1));
  }
  return parts;
}

}  // namespace

const std::vector<LookPart>& all() {
  static std::vector<LookPart> parts;
  static std::size_t madeFor = 0;  // the categories the parts were made for
  if (parts.empty() || madeFor != categories::all().size()) {
    parts = make();
    madeFor = categories::all().size();
  }
  return parts;
}

std::size_t count() { return all().size(); }

}  // namespace lookparts
