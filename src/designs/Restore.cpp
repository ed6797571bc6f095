#include "designs/Restore.h"

#include <array>
#include <string_view>

#include "designs/Girl.h"
#include "designs/GirlClass.h"
#include "designs/PhotoSettings.h"
#include "editor/Layers.h"
#include "editor/ObjectContainer.h"
#include "platform/Error.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace restore {

namespace {

using Girl = GirlClass::Girl;
using OC = ObjectContainer;
using ItemList = std::vector<platform::Image*> GirlClass::*;

// What a matching item does to the layers.
enum class Scan {
  plainPair,         // sprite onto the main and the dress-up layer
  tintedPair,        // sprite and stored tint onto both
  makeUp,            // sprite and the item's second picture onto both make-up layers
  garment,           // sprite, tint and a matching second picture onto the dress-up layer
  garmentActivated,  // the same, and the layer is shown
  back,              // sprite and tint onto a back layer
};

// A place in the record: one of its lists and a position in it. The default, with null entries,
// marks a row without a tint entry of its own; storedColor must not be called for such a row, and
// only the tintedPair and back scans call it.
struct Entry {
  Girl::Entries Girl::*entries = nullptr;
  int index = 0;
};

// One category. A garment's stored values are the four entries from `name` on (sprite,
// colour, second picture's sprite, second picture's colour).
struct Row {
  std::string_view category;  // for messages
  ItemList items;
  Entry name;   // compared with each item's sprite name
  Entry color;  // the stored tint of a tinted pair or a back part
  // Null for a category that has no layer on the main stage; main() then gives a null node.
  OC::Layer main;
  OC::Layer dressUp;
  Scan scan;
};

// The scans, in the order they run.
constexpr std::array<Row, 18> kRows = {{
    {"hair",
     &GirlClass::hairImages,
     {&Girl::hair, 0},
     {&Girl::hairColor, 0},
     &OC::hairContainer,
     &OC::hairContainerDressUp,
     Scan::tintedPair},
    {"hands",
     &GirlClass::handsImages,
     {&Girl::hands, 0},
     {},
     &OC::handsContainer,
     &OC::handsContainerDressUp,
     Scan::plainPair},
    {"body",
     &GirlClass::girlImages,
     {&Girl::girl, 0},
     {},
     &OC::girlContainer,
     &OC::girlContainerDressUp,
     Scan::plainPair},
    {"make-up",
     &GirlClass::makeupImages,
     {&Girl::makeup, 0},
     {},
     &OC::makeUpContainer,
     &OC::makeUpContainerDressUp,
     Scan::makeUp},
    {"bottom",
     &GirlClass::bottomImages,
     {&Girl::bottom, 0},
     {},
     nullptr,
     &OC::bottomPartsContainerDressUp,
     Scan::garmentActivated},
    {"shoes", &GirlClass::shoesImages, {&Girl::shoes, 0}, {}, nullptr, &OC::shoesContainerDressUp, Scan::garment},
    {"back shoes",
     &GirlClass::shoesBackImages,
     {&Girl::shoes, 4},
     {&Girl::shoes, 5},
     nullptr,
     &OC::shoesContainerBackDressUp,
     Scan::back},
    {"dresses",
     &GirlClass::dressesImages,
     {&Girl::dresses, 0},
     {},
     nullptr,
     &OC::dressesContainerDressUp,
     Scan::garmentActivated},
    {"belts",
     &GirlClass::beltsImages,
     {&Girl::belts, 0},
     {},
     nullptr,
     &OC::beltsContainerDressUp,
     Scan::garmentActivated},
    {"t-shirt",
     &GirlClass::tshirtImages,
     {&Girl::tshirt, 0},
     {},
     nullptr,
     &OC::tshirtContainerDressUp,
     Scan::garmentActivated},
    {"necklace",
     &GirlClass::necklaceImages,
     {&Girl::necklace, 0},
     {},
     nullptr,
     &OC::necklaceContainerDressUp,
     Scan::garment},
    {"glasses",
     &GirlClass::glassesImages,
     {&Girl::glasses, 0},
     {},
     nullptr,
     &OC::glassesContainerDressUp,
     Scan::garment},
    {"purses", &GirlClass::pursesImages, {&Girl::purses, 0}, {}, nullptr, &OC::pursesContainerDressUp, Scan::garment},
    {"earrings",
     &GirlClass::earingsImages,
     {&Girl::earings, 0},
     {},
     nullptr,
     &OC::earingsContainerDressUp,
     Scan::garment},
    {"hair accessories",
     &GirlClass::hairaccessImages,
     {&Girl::hairaccess, 0},
     {},
     nullptr,
     &OC::hairAccessoriesContainerDressUp,
     Scan::garment},
    {"bracelets",
     &GirlClass::braceletsImages,
     {&Girl::bracelets, 0},
     {},
     nullptr,
     &OC::braceletsContainerDressUp,
     Scan::garment},
    {"veil",
     &GirlClass::veilImages,
     {&Girl::veil, 0},
     {},
     nullptr,
     &OC::hairAccessories3FrontContainerDressUp,
     Scan::garment},
    {"back veil",
     &GirlClass::veilBackImages,
     {&Girl::veil, 4},
     {&Girl::veil, 5},
     nullptr,
     &OC::hairAccessories3BackContainerDressUp,
     Scan::back},
}};

// Stored as a garment's second picture, this name asks for the clear picture instead of one looked
// up on an item.
constexpr std::string_view kClearName = "clear_texture";

// One category's scan over its items, with what it needs at hand.
class CategoryScan {
 public:
  // Dereferences objC, so applyRecord has to check it before the first scan is built.
  CategoryScan(GirlClass& controller, const Row& row) : c_(controller), row_(row), oc_(*controller.objC) {}

  // A match does not end the walk by itself; apply decides. Items may share a sprite name and
  // differ in their second picture, so a garment scan goes on until the stored second picture is
  // settled. When no item matches, the layers are not touched.
  void run() {
    for (platform::Image* item : c_.*row_.items) {
      // The lists hold null for a carousel child without an Image, so the item is tested before
      // its name is read.
      if (!item || item->spriteName() != stored(0)) continue;
      if (!apply(*item)) return;
    }
  }

 private:
  // Offsets count from the row's own name entry. In the "back veil" row the name is at index 4 of
  // the veil list, so stored(0) reads entry 4; in the "veil" row stored(2) reads entry 2.
  const std::string& stored(int offset) const { return ((*c_.g).*row_.name.entries)[row_.name.index + offset]; }
  const std::string& storedColor() const { return ((*c_.g).*row_.color.entries)[row_.color.index]; }
  platform::Node* main() const { return row_.main ? oc_.*row_.main : nullptr; }
  platform::Node* dressUp() const { return oc_.*row_.dressUp; }

  // Applies one matching item; false ends the category's scan.
  bool apply(const platform::Image& item) {
    switch (row_.scan) {
      case Scan::plainPair:
        layers::setSprite(main(), item.sprite());
        layers::setSprite(dressUp(), item.sprite());
        return true;
      case Scan::tintedPair:
        // tint skips a null layer, so a missing main or dress-up image does not stop the other
        // one.
        for (platform::Node* layer : {main(), dressUp()}) tint(layers::imageOf(layer), storedColor(), item.sprite());
        return true;
      case Scan::makeUp:
        applyMakeUp(item);
        return true;
      case Scan::back:
        tint(layers::imageOf(dressUp()), storedColor(), item.sprite());
        return true;
      case Scan::garment:
      case Scan::garmentActivated:
        return applyGarment(item);
    }
    // Each Scan value returns inside the switch; this only gives the function a result after it.
    return true;
  }

  // An item without a second picture puts the clear picture on the second layers, so that one from
  // an earlier look does not remain there.
  void applyMakeUp(const platform::Image& item) {
    const platform::Image* second = layers::secondPicture(&item.node());
    const platform::Sprite& secondSprite = second ? second->sprite() : clearPicture();
    for (platform::Node* layer : {main(), dressUp()}) layers::setSprite(layer, item.sprite());
    for (platform::Node* layer : {main(), dressUp()}) layers::setSecondSprite(layer, secondSprite);
  }

  // Returns true to go on to later items and false once the second picture is settled. With "A"
  // and second picture "y" stored and the items A/x and A/y, the first sets the sprite and returns
  // true because "x" is not "y"; the second sets the same sprite again, then picture "y" and its
  // tint, and returns false.
  bool applyGarment(const platform::Image& item) {
    platform::Image* layer = layers::imageOf(dressUp());
    if (!layer) throw platform::PlatformError("LoadGirl: the " + std::string(row_.category) + " layer has no image");
    tint(layer, stored(1), item.sprite());
    // Only garmentActivated rows switch their layer on; a garment row leaves the layer shown or
    // hidden as it was.
    if (row_.scan == Scan::garmentActivated) layers::show(dressUp(), true);
    const platform::Image* itemSecond = layers::secondPicture(&item.node());
    if (!itemSecond) return true;
    platform::Image* layerSecond = layers::secondPicture(dressUp());
    // Tested only once an item brings a second picture, so a layer without one works for items
    // that have none. The sprite and tint set above stay in place when this throws.
    if (!layerSecond) {
      throw platform::PlatformError("LoadGirl: " + dressUp()->name() +
                                    " has no second picture (child \"Image\") to restore the " +
                                    std::string(row_.category) + " onto");
    }
    // Handled before the item's own second picture is compared, because no item needs to carry the
    // clear name. The second picture's tint is left as it was.
    if (stored(2) == kClearName) {
      layerSecond->setSprite(clearPicture());
      return false;
    }
    // The right garment with another second picture: a later item of the same name may have the
    // stored one.
    if (itemSecond->spriteName() != stored(2)) return true;
    layerSecond->setSprite(itemSecond->sprite());
    if (parse(stored(3))) layerSecond->setColor(c_.color);
    return false;
  }

  // The stored tint, then the sprite; a tint that does not parse leaves the layer's own.
  void tint(platform::Image* layer, const std::string& colorString, const platform::Sprite& sprite) {
    if (!layer) return;
    if (parse(colorString)) layer->setColor(c_.color);
    layer->setSprite(sprite);
  }

  // Hands the tint over in the controller's color, so callers may use that only after true; after
  // false it still holds the tint parsed before, perhaps another category's. "FF000080" gives full
  // red with alpha 128 of 255.
  bool parse(const std::string& colorString) {
    if (auto parsed = platform::parseColorString(colorString)) {
      c_.color = *parsed;
      return true;
    }
    platform::debugLog("LoadGirl: the " + std::string(row_.category) + " colour \"" + colorString +
                       "\" is not a colour string (RRGGBBAA); the tint stays as it was");
    return false;
  }

  const platform::Sprite& clearPicture() const { return layers::spriteOf(oc_.clearDressUp); }

  // References only: a scan lives for one run() call, while the controller and the table outlast
  // it.
  GirlClass& c_;
  const Row& row_;
  const ObjectContainer& oc_;
};

}  // namespace

void applyRecord(GirlClass& controller) {
  if (!controller.objC) throw platform::PlatformError("LoadGirl: no ObjectContainer in the scene to restore onto");
  for (const Row& row : kRows) CategoryScan(controller, row).run();
  // The photo's setting has its one layer on the capture screen; a name no tile has (a
  // record or code from before settings) shows the first.
  if (PhotoSettings::instance) PhotoSettings::instance->wear(controller.g->background[0]);
}

}  // namespace restore
