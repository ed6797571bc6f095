#include "editor/WornLayers.h"

#include "editor/Categories.h"
#include "editor/Layers.h"
#include "editor/ObjectContainer.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace wornlayers {

namespace {

using OC = ObjectContainer;

constexpr OC::Layer kBody[] = {&OC::girlContainer, &OC::handsContainer, &OC::makeUpContainer};

template <class Visit>
void eachLayer(const ObjectContainer& oc, Visit visit) {
  for (OC::Layer layer : kBody) visit(oc.*layer);
  for (const auto& category : categories::all()) {
    visit(oc.*category.frontLayer());
    if (category.back.dressUp) visit(oc.*category.back.dressUp);
  }
}

Picture read(const platform::Image* image) {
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
    if (i >= look.size()) return;
    write(layers::imageOf(node), look[i].front);
    write(layers::secondPicture(node), look[i].second);
    ++i;
  });
  layers::setSprite(oc.girlContainerPreview, layers::spriteOf(oc.girlContainer));
  layers::setSprite(oc.handsContainerPreview, layers::spriteOf(oc.handsContainer));
}

}  // namespace wornlayers
