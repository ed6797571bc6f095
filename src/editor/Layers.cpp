#include "editor/Layers.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace layers {

platform::Image* imageOf(const platform::Node* node) { return node ? node->getComponent<platform::Image>() : nullptr; }

platform::Image* secondPicture(const platform::Node* node) { return node ? imageOf(node->child("Image")) : nullptr; }

void show(platform::Node* node, bool shown) {
  if (node) node->setActive(shown);
}

void setSprite(const platform::Node* node, const platform::Sprite& sprite) {
  if (auto* image = imageOf(node)) image->setSprite(sprite);
}

void setSecondSprite(const platform::Node* node, const platform::Sprite& sprite) {
  if (auto* image = secondPicture(node)) image->setSprite(sprite);
}

std::string itemKey(const platform::Image& image) {
  return image.spriteName() + " " + platform::toColorString(image.color());
}

}  // namespace layers
