#pragma once

#include <vector>

#include "carousels/BackLayerCarousel.h"

// The back parts of the veils, following the "HairAccessories3Front" carousel.
// Scene fields: "veil", "frontPanel", "panel", "scrollContent".
class ClothesBackground : public SingleBackLayerCarousel<ClothesBackground, categories::BackCarousel::veil> {
 public:
  platform::Node* veil = nullptr;            // the veil carousel's node; its animator has "IsOpen"
  std::vector<platform::Image*> imagesVeil;  // the back images, by anchored x

 protected:
  platform::Node* frontNode() const override { return veil; }
  std::vector<platform::Image*>& backImages() override { return imagesVeil; }
};
