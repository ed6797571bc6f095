#include "editor/Categories.h"

#include <algorithm>
#include <array>

#include "economy/CenaManager.h"

namespace categories {

namespace {

using OC = ObjectContainer;
using CM = CenaManager;
constexpr Phase kMain = Phase::main;
constexpr Phase kDressUp = Phase::dressUp;
constexpr BackCarousel kNoBack = BackCarousel::none;
constexpr bool kSecond = true;     // items carry a second picture
constexpr bool kTint = true;       // stage copies carry the tint
constexpr bool kShowFirst = true;  // leaving shows the layers before confirming

// A dress-up category worn on one layer of each of the dress-up and capture stages.
constexpr StageLayers worn(Layer dressUp, Layer capture) { return {nullptr, dressUp, capture}; }
constexpr StageLayers kNoLayers{};

constexpr CarouselRole kPlain{false, false, false, false};
constexpr CarouselRole kHairPreview{true, false, false, false};
constexpr CarouselRole kGarment{false, true, false, true};  // the hands follow what is worn over them
constexpr CarouselRole kBelt{false, true, true, false};
constexpr CarouselRole kPurse{false, true, false, false};

// clang-format off
const std::array<Category, 13> kCategories = {{
    {"HairstylePanel", Buttons::hair, kMain,
     {&OC::hairContainer, &OC::hairContainerDressUp, &OC::hairContainerCapture}, kNoLayers, kNoBack,
     !kSecond, kTint, &CM::hairstyle, {}, !kShowFirst, kHairPreview, "category.hair"},
    {"BottomParts", Buttons::bottom, kDressUp,
     worn(&OC::bottomPartsContainerDressUp, &OC::bottomPartsContainerCapture), kNoLayers, kNoBack,
     kSecond, kTint, &CM::bottom, {&OC::dressesContainerDressUp}, kShowFirst, kGarment, "category.bottoms"},
    {"Shoes", Buttons::shoes, kDressUp,
     worn(&OC::shoesContainerDressUp, &OC::shoesContainerCapture),
     worn(&OC::shoesContainerBackDressUp, &OC::shoesContainerBackCapture), BackCarousel::shoes,
     kSecond, kTint, &CM::shoes, {}, !kShowFirst, kPlain, "category.shoes"},
    {"Dresses", Buttons::dresses, kDressUp,
     worn(&OC::dressesContainerDressUp, &OC::dressesContainerCapture), kNoLayers, kNoBack,
     kSecond, kTint, &CM::dresses, {&OC::bottomPartsContainerDressUp, &OC::tshirtContainerDressUp}, kShowFirst, kGarment, "category.dresses"},
    {"Belts", Buttons::belts, kDressUp,
     worn(&OC::beltsContainerDressUp, &OC::beltsContainerCapture), kNoLayers, kNoBack,
     kSecond, kTint, &CM::belts, {}, kShowFirst, kBelt, "category.belts"},
    {"TShirt", Buttons::tshirt, kDressUp,
     worn(&OC::tshirtContainerDressUp, &OC::tshirtContainerCapture), kNoLayers, kNoBack,
     kSecond, kTint, &CM::tshirt, {&OC::dressesContainerDressUp}, kShowFirst, kGarment, "category.tops"},
    {"Necklace", Buttons::necklaces, kDressUp,
     worn(&OC::necklaceContainerDressUp, &OC::necklaceContainerCapture), kNoLayers, kNoBack,
     kSecond, kTint, &CM::necklace, {}, !kShowFirst, kPlain, "category.necklaces"},
    {"Glasses", Buttons::glasses, kDressUp,
     worn(&OC::glassesContainerDressUp, &OC::glassesContainerCapture), kNoLayers, kNoBack,
     kSecond, kTint, &CM::glasses, {}, !kShowFirst, kPlain, "category.glasses"},
    {"Purses", Buttons::purses, kDressUp,
     worn(&OC::pursesContainerDressUp, &OC::pursesContainerCapture), kNoLayers, kNoBack,
     kSecond, kTint, &CM::purses, {}, !kShowFirst, kPurse, "category.purses"},
    {"Earings", Buttons::earings, kDressUp,
     worn(&OC::earingsContainerDressUp, &OC::earingsContainerCapture), kNoLayers, kNoBack,
     kSecond, kTint, &CM::earings, {}, !kShowFirst, kPlain, "category.earrings"},
    {"HairAccessories", Buttons::hairaccess, kDressUp,
     worn(&OC::hairAccessoriesContainerDressUp, &OC::hairAccessoriesContainerCapture), kNoLayers, kNoBack,
     kSecond, kTint, &CM::hairAcces, {}, !kShowFirst, kPlain, "category.hair_accessories"},
    {"Bracelets", Buttons::bracelets, kDressUp,
     worn(&OC::braceletsContainerDressUp, &OC::braceletsContainerCapture), kNoLayers, kNoBack,
     kSecond, kTint, &CM::bracelets, {}, !kShowFirst, kPlain, "category.bracelets"},
    // The veil has no price of its own: it is sold at the make-up price.
    {"HairAccessories3Front", Buttons::veil, kDressUp,
     worn(&OC::hairAccessories3FrontContainerDressUp, &OC::hairAccessories3FrontContainerCapture),
     worn(&OC::hairAccessories3BackContainerDressUp, &OC::hairAccessories3BackContainerCapture), BackCarousel::veil,
     kSecond, kTint, nullptr, {}, !kShowFirst, kPlain, "category.veils"},
}};
// clang-format on

}  // namespace

bool Category::excludesLayer(Layer layer) const {
  return layer && std::find(excludes.begin(), excludes.end(), layer) != excludes.end();
}

std::span<const Category> all() { return kCategories; }

const Category* named(std::string_view name) {
  for (const auto& c : kCategories)
    if (c.name == name) return &c;
  return nullptr;
}

const Category* ofButton(Buttons button) {
  for (const auto& c : kCategories)
    if (c.button == button) return &c;
  return nullptr;
}

bool exclusive(const Category& a, const Category& b) {
  return a.excludesLayer(b.frontLayer()) || b.excludesLayer(a.frontLayer());
}

}  // namespace categories
