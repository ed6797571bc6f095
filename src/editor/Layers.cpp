/*
 * Finds and changes the pictures of layer nodes. Lookups on a missing node or Image give null or
 * an empty sprite, and the setters then do nothing, so callers can pass a stage that a part lacks.
 * The clear pictures are read through the live ObjectContainer at each call.
 */
#include "editor/Layers.h"

#include "editor/ObjectContainer.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace layers {

platform::Image* imageOf(const platform::Node* node) { return node ? node->getComponent<platform::Image>() : nullptr; }

platform::Image* secondPicture(const platform::Node* node) { return node ? imageOf(node->child("Image")) : nullptr; }

std::vector<platform::Image*> childImages(const platform::Node* node) {
  std::vector<platform::Image*> found;
  if (!node) return found;
  // A child without an Image still adds a null entry, so callers must check each one.
  for (const auto& child : node->children())
    if (child->name() != "BgHolder") found.push_back(child->getComponent<platform::Image>());
  return found;
}

std::vector<platform::Image*>& makeUpPictures(std::vector<platform::Image*>& buttons) {
  for (auto& image : buttons) {
    // A button without this path becomes null but keeps its place, so indexes still match the
    // buttons. A second run on the same list would search below the looks instead.
    platform::Node* below = image ? image->node().find("Image/Image") : nullptr;
    image = below ? below->getComponent<platform::Image>() : nullptr;
  }
  return buttons;
}

void show(platform::Node* node, bool shown) {
  if (node) node->setActive(shown);
}

void setSprite(const platform::Node* node, const platform::Sprite& sprite) {
  if (auto* image = imageOf(node)) image->setSprite(sprite);
}

void setSecondSprite(const platform::Node* node, const platform::Sprite& sprite) {
  if (auto* image = secondPicture(node)) image->setSprite(sprite);
}

namespace {
// Gives spriteOf something lasting to return by reference.
const platform::Sprite kNoSprite;
}  // namespace

const platform::Sprite& spriteOf(const platform::Node* node) {
  auto* image = imageOf(node);
  return image ? image->sprite() : kNoSprite;
}

void copySpriteAndTint(platform::Image* to, const platform::Image* from, bool tint) {
  if (!to || !from) return;
  to->setSprite(from->sprite());
  if (tint) to->setColor(from->color());
}

const platform::Sprite& clearPicture() {
  return ObjectContainer::instance ? spriteOf(ObjectContainer::instance->clearDressUp) : kNoSprite;
}

const platform::Sprite& clearCapturePicture() {
  return ObjectContainer::instance ? spriteOf(ObjectContainer::instance->clearCapture) : kNoSprite;
}

std::string itemKey(const platform::Image& image) {
  // Keep this format equal to MyType::itemKey: sprite "bow" with colour string "C" gives "bow C"
  // in both.
  return image.spriteName() + " " + platform::toColorString(image.color());
}

}  // namespace layers
