#pragma once

#include <vector>

#include "carousels/BackLayerCarousel.h"

// The back parts of the shoes, following the "Shoes" carousel.
// Scene fields: "shoes", "frontPanel", "panel", "scrollContent".
class ShoesBackground : public SingleBackLayerCarousel<ShoesBackground, categories::BackCarousel::shoes> {
 public:
  platform::Node* shoes = nullptr;            // the "Shoes" carousel's node; its animator has "IsOpen"
  std::vector<platform::Image*> imagesShoes;  // the back images, by anchored x

 protected:
  platform::Node* frontNode() const override { return shoes; }
  std::vector<platform::Image*>& backImages() override { return imagesShoes; }
};
