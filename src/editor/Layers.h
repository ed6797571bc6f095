#pragma once

#include <vector>

#include "platform/Forward.h"
#include "platform/render/Sprite.h"

// Small helpers for layers: a layer is a node with an Image; its second picture is the
// Image of its direct child named "Image", found by that name and never by position.
namespace layers {

platform::Image* imageOf(const platform::Node* node);                        // the node's own Image, or null
platform::Image* secondPicture(const platform::Node* node);                  // the Image of its child "Image", or null
void show(platform::Node* node, bool shown);                                 // sets the active flag; null is ignored
void setSprite(const platform::Node* node, const platform::Sprite& sprite);  // the layer's own sprite
void setSecondSprite(const platform::Node* node, const platform::Sprite& sprite);  // its second picture's sprite
std::string itemKey(const platform::Image& image);             // sprite name, " ", colour string of the tint
const platform::Sprite& spriteOf(const platform::Node* node);  // the layer's sprite; an empty one without an Image
// `to` takes the sprite of `from`, and its tint when `tint`; nothing when either is null.
void copySpriteAndTint(platform::Image* to, const platform::Image* from, bool tint = true);
// The Images of the node's direct children in child order, a child named "BgHolder" left out
// (a button list's background); none for a null node.
std::vector<platform::Image*> childImages(const platform::Node* node);
// Each make-up button's Image replaced, in place, by its look's: the Image at "Image/Image" below it.
std::vector<platform::Image*>& makeUpPictures(std::vector<platform::Image*>& buttons);
// The clear picture an empty layer shows: of ObjectContainer's clearDressUp (main, preview and
// dress-up stages) and of its clearCapture (capture stage); empty without the container.
const platform::Sprite& clearPicture();
const platform::Sprite& clearCapturePicture();

}  // namespace layers
