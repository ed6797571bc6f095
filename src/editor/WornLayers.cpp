/*
 * Reads the worn look into a list and writes it back. capture() and putOn() both walk the layers
 * through eachLayer(), and position is the only link between an entry and its layer.
 */
#include "editor/WornLayers.h"

#include "editor/Body.h"
#include "editor/Categories.h"
#include "editor/Layers.h"
#include "editor/ObjectContainer.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace wornlayers {

namespace {

template <class Visit>
void eachLayer(const ObjectContainer& oc, Visit visit) {
  // Changing this order, or which layers are visited, makes a look captured earlier land on the
  // wrong layers.
  for (const auto& part : body::parts()) visit((oc.*part.stages).main);
  for (const auto& category : categories::all()) {
    visit(oc.wornOn(category));
    if (category.hasBack()) visit(oc.back(category).dressUp);
  }
}

Picture read(const platform::Image* image) {
  // A missing image still yields an entry, which keeps the later positions aligned.
  if (!image) return {};
  return {image->sprite(), image->color(), image->node().activeSelf()};
}

void write(platform::Image* image, const Picture& picture) {
  if (!image) return;
  image->setSprite(picture.sprite);
  image->setColor(picture.color);
  image->node().setActive(picture.shown);
}

}  // namespace

Look capture(const ObjectContainer& oc) {
  Look look;
  eachLayer(oc, [&](const platform::Node* node) {
    look.push_back({read(layers::imageOf(node)), read(layers::secondPicture(node))});
  });
  return look;
}

void putOn(const ObjectContainer& oc, const Look& look) {
  std::size_t i = 0;
  eachLayer(oc, [&](const platform::Node* node) {
    // A look shorter than the walk leaves the remaining layers untouched.
    if (i >= look.size()) return;
    write(layers::imageOf(node), look[i].front);
    write(layers::secondPicture(node), look[i].second);
    ++i;
  });
  // Previews are not part of a Look; they are copied last, once the main layers hold the restored
  // sprites.
  layers::setSprite(oc.girl.preview, layers::spriteOf(oc.girl.main));
  layers::setSprite(oc.hands.preview, layers::spriteOf(oc.hands.main));
}

}  // namespace wornlayers
