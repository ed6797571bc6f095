#pragma once

#include "platform/render/Sprite.h"

namespace platform {
class Image;
class Node;
}  // namespace platform

// Small helpers for layers: a layer is a node with an Image; its second picture is the
// Image of its direct child named "Image", found by that name and never by position.
namespace layers {

platform::Image* imageOf(const platform::Node* node);                        // the node's own Image, or null
platform::Image* secondPicture(const platform::Node* node);                  // the Image of its child "Image", or null
void show(platform::Node* node, bool shown);                                 // sets the active flag; null is ignored
void setSprite(const platform::Node* node, const platform::Sprite& sprite);  // the layer's own sprite
void setSecondSprite(const platform::Node* node, const platform::Sprite& sprite);  // its second picture's sprite
std::string itemKey(const platform::Image& image);  // sprite name, " ", colour string of the tint

}  // namespace layers
