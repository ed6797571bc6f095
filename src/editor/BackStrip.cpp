#include "editor/BackStrip.h"

#include <array>
#include <cstddef>

namespace {

// One place per kind of back-layer carousel, by the kind's value; `none` stays empty.
std::array<BackStrip*, 3> liveStrips{};

}  // namespace

BackStrip* BackStrip::of(categories::BackCarousel kind) {
  if (kind == categories::BackCarousel::none) return nullptr;
  return liveStrips.at(static_cast<std::size_t>(kind));
}

void BackStrip::setLive(categories::BackCarousel kind, BackStrip* strip) {
  if (kind != categories::BackCarousel::none) liveStrips.at(static_cast<std::size_t>(kind)) = strip;
}
