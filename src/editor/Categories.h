#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/Buttons.h"

// The thirteen item categories, one row each, and the only place a fact of one category
// lives: the editor, the stages, the carousels, the price table, the purchase dialog, the
// design record and its restore all read them here. A category is named after its carousel
// node. Adding a category is one row here plus its carousel, layers and button in the scene.
namespace categories {

enum class Phase { main, dressUp };             // the screen whose chooser picks the item
enum class BackCarousel { none, shoes, veil };  // the back-layer carousel that holds the back parts

// How a stored design puts an item of the category back on the stages.
enum class Restore {
  tintedPair,    // the item's sprite and the stored tint onto the main and the dress-up layer
  garment,       // sprite, stored tint and the item whose second picture is the stored one, dress-up layer
  garmentShown,  // the same, and the layer is switched on (a dress, a top, a bottom or a belt may be hidden)
};

// The scene fields of one part of a category (its front, or its back part: shoes, veil).
struct Part {
  // ObjectContainer's fields of its layers: the stem, then "" on the main stage, "DressUp"
  // and "Capture" ("shoesContainer" names "shoesContainerDressUp"); empty: no such part.
  std::string_view layers;
  std::string_view items;  // GirlClass's field of the carousel's items: the stem, then "ScrollContent"
};

// Where the category sits in the design record (GirlClass::Girl), by the names of the
// record's entries: the front layer's values (a garment group: sprite, colour, second
// picture's sprite and colour; without a second picture the sprite only), then the back
// part's sprite and colour.
struct RecordSlots {
  std::string_view entries;
  std::string_view colorEntries;  // without a second picture: the entries of the front layer's colour
};

// What the carousel of a category does at the centre, besides handing the item over.
struct CarouselRole {
  bool previewsHair;        // the hair preview shows the centred item
  bool handsFollowAtRest;   // at rest the dress-up hands show only for an owned item
  bool handsFollowDragged;  // the same while dragged
  bool hidesHandsDragged;   // the dress-up hands are hidden while dragged
};

struct Category {
  std::string_view name;                     // the carousel node's name, the record's objName
  Buttons button;                            // the category button's value
  Phase phase;                               // main: the item goes onto the main stage; dressUp: the dress-up stage
  Part front;                                // the layers that wear the item
  Part back;                                 // the back part's layers (shoes, veil)
  BackCarousel backCarousel;                 // where the back part is found
  bool secondPicture;                        // items carry a second picture onto the layer's child "Image"
  bool tint;                                 // stage copies carry the layer's tint
  std::string_view price;                    // the price table's field (CenaManager); "": the make-up price
  std::array<std::string_view, 2> excludes;  // categories emptied when an item is put on (a dress and a top)
  bool showsBeforeConfirming;                // leaving for another chooser shows the layers before confirming
  CarouselRole carousel;
  std::string_view offerKey;  // the texts key of the category's name, on the purchase dialog's ribbon
  Restore restore;            // how a stored design puts its item back
  RecordSlots record;         // its values in the design record

  bool hasBack() const { return !back.layers.empty(); }
  bool excludesCategory(const Category& other) const;  // putting an item on empties `other`
};

std::span<const Category> all();                                    // in the order of the category names
const Category* named(std::string_view name);                       // null for any other name
const Category* ofButton(Buttons button);                           // null for skin tone, make-up and navigation
std::size_t indexOf(const Category& category);                      // its place in all()
bool exclusive(const Category& a, const Category& b);               // either empties the other's layer
std::vector<const Category*> excludedBy(const Category& category);  // what putting an item on empties
// The chooser a category button opens, by the name the scene binds it with: a category's
// name, or "skintone" and "makeup" for the main phase's two choosers that no carousel holds.
std::optional<Buttons> chooserNamed(std::string_view name);
inline constexpr const char* kChooserNames = "a category's name, \"skintone\" or \"makeup\"";

// A category added for as long as the object lives, after the table's own rows: a test's
// category defined in its fixture scene. Only while no scene is loaded (the rows may move).
class ExtraRow {
 public:
  explicit ExtraRow(const Category& row);
  ~ExtraRow();
  ExtraRow(const ExtraRow&) = delete;
  ExtraRow& operator=(const ExtraRow&) = delete;
};

}  // namespace categories
