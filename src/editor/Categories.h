#pragma once

#include <array>
#include <span>
#include <string_view>

#include "economy/Coins.h"
#include "editor/Buttons.h"
#include "editor/ObjectContainer.h"

class CenaManager;

// The thirteen item categories, one row each; the editor, the carousels, the price table and
// the purchase dialog all read them here. A category is named after its carousel node.
// Adding a category is one row here plus its carousel, layers and button in the scene.
namespace categories {

using Layer = ObjectContainer::Layer;  // null where the stage has no layer of that role

enum class Phase { main, dressUp };             // the screen whose chooser picks the item
enum class BackCarousel { none, shoes, veil };  // the back-layer carousel that holds the back parts

struct StageLayers {
  Layer main;
  Layer dressUp;
  Layer capture;
};

// What the carousel of a category does at the centre, besides handing the item over.
struct CarouselRole {
  bool previewsHair;        // the hair preview shows the centred item
  bool handsFollowAtRest;   // at rest the dress-up hands show only for an owned item
  bool handsFollowDragged;  // the same while dragged
  bool hidesHandsDragged;   // the dress-up hands are hidden while dragged
};

struct Category {
  std::string_view name;          // the carousel node's name, the record's objName
  Buttons button;                 // the category button's value
  Phase phase;                    // main: the item goes onto the main stage; dressUp: the dress-up stage
  StageLayers front;              // the layer that wears the item, per stage
  StageLayers back;               // the back part's layer (shoes, veil), per stage
  BackCarousel backCarousel;      // where the back part is found
  bool secondPicture;             // items carry a second picture onto the layer's child "Image"
  bool tint;                      // stage copies carry the layer's tint
  Coins CenaManager::*price;      // the price field; null: sold at the make-up price
  std::array<Layer, 2> excludes;  // dress-up layers emptied when an item is put on (a dress and a top)
  bool showsBeforeConfirming;     // leaving for another chooser shows the layers before confirming
  CarouselRole carousel;
  std::string_view offerKey;  // the texts key of the category's name, on the purchase dialog's ribbon

  Layer frontLayer() const { return phase == Phase::main ? front.main : front.dressUp; }  // where items go
  bool excludesLayer(Layer layer) const;  // putting an item on empties `layer`
};

std::span<const Category> all();                       // in the order of the category names
const Category* named(std::string_view name);          // null for any other name
const Category* ofButton(Buttons button);              // null for skin tone, make-up and navigation
bool exclusive(const Category& a, const Category& b);  // either empties the other's layer

}  // namespace categories
