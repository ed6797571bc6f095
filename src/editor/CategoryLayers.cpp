/*
 * Changes what the stage layers of one category show while its chooser is opened, settled or
 * cancelled. The category's row decides which layers are touched, including the back part and the
 * categories it empties. Hiding only switches nodes off and leaves their sprites alone, while
 * putOn replaces sprites without switching a layer on, so a caller needs showWorn afterwards.
 */
#include "editor/CategoryLayers.h"

#include <string_view>

#include "editor/BackStrip.h"
#include "editor/Categories.h"
#include "editor/Layers.h"
#include "editor/ObjectContainer.h"
#include "platform/ui/Image.h"

namespace categorylayers {

namespace {

using categories::Category;

constexpr std::string_view kClearSpriteName = "clear_texture";

// The back piece that the back-layer carousel of shoes or veil holds for the centred item;
// null without that carousel, and the back layer then keeps what it shows.
const platform::Image* backPiece(const Category& category) {
  BackStrip* strip = BackStrip::of(category.backCarousel);
  return strip ? strip->getBackImage() : nullptr;
}

// An emptied layer gets the clear picture on both of its images, and showAfterCancel later
// recognises it by that sprite's name.
void empty(const platform::Node* layer) {
  layers::setSprite(layer, layers::clearPicture());
  layers::setSecondSprite(layer, layers::clearPicture());
}

}  // namespace

void hideWhileChoosing(const ObjectContainer& oc, const Category& category) {
  layers::show(oc.wornOn(category), false);
  layers::show(oc.back(category).dressUp, false);
  for (const auto* excluded : categories::excludedBy(category)) layers::show(oc.front(*excluded).dressUp, false);
}

void showWorn(const ObjectContainer& oc, const Category& category) {
  layers::show(oc.wornOn(category), true);
  layers::show(oc.back(category).dressUp, true);
}

void putOn(const ObjectContainer& oc, const MyType& record) {
  const Category* category = record.category;
  if (!category || !record.image) return;
  platform::Node* front = oc.wornOn(*category);
  layers::copySpriteAndTint(layers::imageOf(front), record.image);
  for (const auto* excluded : categories::excludedBy(*category)) empty(oc.front(*excluded).dressUp);
  if (category->secondPicture) {
    // Even in a category with second pictures an item may lack one. The layer's second picture is
    // then cleared, or the previous item's would remain over the new one.
    platform::Image* itemSecond = layers::secondPicture(&record.image->node());
    if (itemSecond)
      layers::copySpriteAndTint(layers::secondPicture(front), itemSecond);
    else
      layers::setSecondSprite(front, layers::clearPicture());
  }
  if (category->hasBack()) layers::copySpriteAndTint(layers::imageOf(oc.back(*category).dressUp), backPiece(*category));
}

void showAfterCancel(const ObjectContainer& oc) {
  const Category& dresses = *categories::ofButton(Buttons::dresses);
  const platform::Image* dress = layers::imageOf(oc.front(dresses).dressUp);
  // With "clear_texture" on the dress layer, the top and bottom are shown; with a real dress they
  // are hidden and the dress is shown. A dress layer without an image counts as wearing a dress.
  const bool noDress = dress && dress->spriteName() == kClearSpriteName;
  for (const auto* excluded : categories::excludedBy(dresses)) layers::show(oc.front(*excluded).dressUp, noDress);
  if (!noDress) layers::show(oc.front(dresses).dressUp, true);
}

}  // namespace categorylayers
