/*
 * Registers the veil back strip, adding its veil node to the shared fields.
 */
#include "carousels/ClothesBackground.h"

namespace {

const platform::Registration<ClothesBackground> kClothesBackground("ClothesBackground", [](auto& c) {
  c.field("veil", &ClothesBackground::veil);
  describeBackLayer(c);
});

}  // namespace
