/*
 * Keeps the item categories as constant rows and answers lookups by name, by button and by who
 * empties whom. Each lookup goes through rows(), a vector filled from the constant table on first
 * use, so a row added by ExtraRow is found exactly like a built-in one. The pointers and spans
 * handed out point into that vector and hold only until a row is added or removed.
 */
#include "editor/Categories.h"

#include <algorithm>
#include <stdexcept>

namespace categories {

namespace {

constexpr Phase kMain = Phase::main;
constexpr Phase kDressUp = Phase::dressUp;
constexpr BackCarousel kNoBack = BackCarousel::none;
// Both stems are empty, which is what makes hasBack() false for a row using it.
constexpr Part kNoBackPart{};
// The rows write these flags negated for the opposite case: !kSecond is a category whose items
// have one picture.
constexpr bool kSecond = true;     // items carry a second picture
constexpr bool kTint = true;       // stage copies carry the tint
constexpr bool kShowFirst = true;  // leaving shows the layers before confirming

// The values follow CarouselRole's field order: hair preview, hands at rest, hands while dragged,
// hands hidden while dragged. So kBelt sets the middle two and kPurse only the at-rest one.
constexpr CarouselRole kPlain{false, false, false, false};
constexpr CarouselRole kHairPreview{true, false, false, false};
constexpr CarouselRole kGarment{false, true, false, true};  // the hands follow what is worn over them
constexpr CarouselRole kBelt{false, true, true, false};
constexpr CarouselRole kPurse{false, true, false, false};

constexpr Restore kWorn = Restore::garment;
constexpr Restore kShown = Restore::garmentShown;

// clang-format off
constexpr std::array<Category, 13> kCategories = {{
    {"HairstylePanel", Buttons::hair, kMain, {"hairContainer", "hair"}, kNoBackPart, kNoBack,
     !kSecond, kTint, "hairstyle", {}, !kShowFirst, kHairPreview, "category.hair",
     Restore::tintedPair, {"hair", "hairColor"}},
    {"BottomParts", Buttons::bottom, kDressUp, {"bottomPartsContainer", "bottom"}, kNoBackPart, kNoBack,
     kSecond, kTint, "bottom", {"Dresses"}, kShowFirst, kGarment, "category.bottoms",
     kShown, {"bottom"}},
    {"Shoes", Buttons::shoes, kDressUp, {"shoesContainer", "shoes"}, {"shoesContainerBack", "shoesBack"}, BackCarousel::shoes,
     kSecond, kTint, "shoes", {}, !kShowFirst, kPlain, "category.shoes",
     kWorn, {"shoes"}},
    {"Dresses", Buttons::dresses, kDressUp, {"dressesContainer", "dresses"}, kNoBackPart, kNoBack,
     kSecond, kTint, "dresses", {"BottomParts", "TShirt"}, kShowFirst, kGarment, "category.dresses",
     kShown, {"dresses"}},
    {"Belts", Buttons::belts, kDressUp, {"beltsContainer", "belts"}, kNoBackPart, kNoBack,
     kSecond, kTint, "belts", {}, kShowFirst, kBelt, "category.belts",
     kShown, {"belts"}},
    {"TShirt", Buttons::tshirt, kDressUp, {"tshirtContainer", "tshirt"}, kNoBackPart, kNoBack,
     kSecond, kTint, "tshirt", {"Dresses"}, kShowFirst, kGarment, "category.tops",
     kShown, {"tshirt"}},
    {"Necklace", Buttons::necklaces, kDressUp, {"necklaceContainer", "necklace"}, kNoBackPart, kNoBack,
     kSecond, kTint, "necklace", {}, !kShowFirst, kPlain, "category.necklaces",
     kWorn, {"necklace"}},
    {"Glasses", Buttons::glasses, kDressUp, {"glassesContainer", "glasses"}, kNoBackPart, kNoBack,
     kSecond, kTint, "glasses", {}, !kShowFirst, kPlain, "category.glasses",
     kWorn, {"glasses"}},
    {"Purses", Buttons::purses, kDressUp, {"pursesContainer", "purses"}, kNoBackPart, kNoBack,
     kSecond, kTint, "purses", {}, !kShowFirst, kPurse, "category.purses",
     kWorn, {"purses"}},
    {"Earings", Buttons::earings, kDressUp, {"earingsContainer", "earings"}, kNoBackPart, kNoBack,
     kSecond, kTint, "earings", {}, !kShowFirst, kPlain, "category.earrings",
     kWorn, {"earings"}},
    {"HairAccessories", Buttons::hairaccess, kDressUp, {"hairAccessoriesContainer", "hairaccess"}, kNoBackPart, kNoBack,
     kSecond, kTint, "hairAcces", {}, !kShowFirst, kPlain, "category.hair_accessories",
     kWorn, {"hairaccess"}},
    {"Bracelets", Buttons::bracelets, kDressUp, {"braceletsContainer", "bracelets"}, kNoBackPart, kNoBack,
     kSecond, kTint, "bracelets", {}, !kShowFirst, kPlain, "category.bracelets",
     kWorn, {"bracelets"}},
    // The veil has no price of its own: it is sold at the make-up price.
    {"HairAccessories3Front", Buttons::veil, kDressUp, {"hairAccessories3FrontContainer", "hairaccess3Front"},
     {"hairAccessories3BackContainer", "hairaccess3Back"}, BackCarousel::veil,
     kSecond, kTint, "", {}, !kShowFirst, kPlain, "category.veils",
     kWorn, {"veil"}},
}};
// clang-format on

std::vector<Category>& rows() {
  // The constant array cannot grow, so ExtraRow needs this copy. Being local to the function, it
  // is built on the first call, whichever file's start-up code asks first.
  static std::vector<Category> table(kCategories.begin(), kCategories.end());
  return table;
}

}  // namespace

// Looks in one direction only: whether this row lists `other`. Use exclusive() when either
// direction counts.
bool Category::excludesCategory(const Category& other) const {
  return std::find(excludes.begin(), excludes.end(), other.name) != excludes.end();
}

std::span<const Category> all() { return rows(); }

const Category* named(std::string_view name) {
  for (const auto& c : rows())
    if (c.name == name) return &c;
  return nullptr;
}

const Category* ofButton(Buttons button) {
  for (const auto& c : rows())
    if (c.button == button) return &c;
  return nullptr;
}

// Pointer distance from the first row, so `category` must be a row of the table itself and not a
// copy. Shoes, the third row, gives 2.
std::size_t indexOf(const Category& category) { return static_cast<std::size_t>(&category - rows().data()); }

// True for Dresses with TShirt or BottomParts, but false for TShirt with BottomParts, as neither
// lists the other.
bool exclusive(const Category& a, const Category& b) { return a.excludesCategory(b) || b.excludesCategory(a); }

std::vector<const Category*> excludedBy(const Category& category) {
  std::vector<const Category*> out;
  // An unused slot of `excludes` is an empty name and is skipped, as is a name without a row.
  // Dresses yields two categories, BottomParts one and Shoes none.
  for (std::string_view name : category.excludes)
    if (const Category* other = name.empty() ? nullptr : named(name)) out.push_back(other);
  return out;
}

// Category names are tried first and must match exactly: "Shoes" gives Buttons::shoes, "shoes"
// gives nothing. "nextmain" gives nothing either, since a navigation opens no chooser.
std::optional<Buttons> chooserNamed(std::string_view name) {
  if (const Category* c = named(name)) return c->button;
  for (Buttons chooser : {Buttons::skintone, Buttons::makeup})
    if (name == buttonName(chooser)) return chooser;
  return std::nullopt;
}

// Both checks come before the insertion, so a refused row leaves the table as it was, and no
// destructor runs to remove one. The row's texts are views, so the strings behind them must
// outlive this object.
ExtraRow::ExtraRow(const Category& row) {
  if (named(row.name) || ofButton(row.button))
    throw std::logic_error("category '" + std::string(row.name) + "' or its button is in the table already");
  rows().push_back(row);
}

// Removes whichever row is last, so several ExtraRow objects must end in the reverse order of
// their creation, as nested scopes do.
ExtraRow::~ExtraRow() { rows().pop_back(); }

}  // namespace categories
