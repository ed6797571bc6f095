/*
 * Registers the component under its scene name, with "shoes" beside describeBackLayer's fields.
 */
#include "carousels/ShoesBackground.h"

namespace {

const platform::Registration<ShoesBackground> kShoesBackground("ShoesBackground", [](auto& c) {
  c.field("shoes", &ShoesBackground::shoes);
  describeBackLayer(c);
});

}  // namespace
