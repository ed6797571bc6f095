// The design controller's restore: a stored design put back onto the main and dress-up stages.
#include <string_view>

#include "designs/Girl.h"
#include "designs/GirlClass.h"
#include "designs/PhotoSettings.h"
#include "editor/Body.h"
#include "editor/Categories.h"
#include "editor/Layers.h"
#include "editor/ObjectContainer.h"
#include "platform/Error.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace {

using categories::Category;
using Girl = GirlClass::Girl;

constexpr std::string_view kClearName = "clear_texture";

// A layer the restore writes lacks its picture: a fault of the scene, refused before the
// restore changes anything, the same way for every layer.
void require(const platform::Node* layer, bool second, std::string_view part) {
  if (second ? layers::secondPicture(layer) : layers::imageOf(layer)) return;
  const std::string what = !layer   ? " is not set on ObjectContainer"
                           : second ? " ('" + layer->path() + "') has no second picture (child \"Image\")"
                                    : " ('" + layer->path() + "') has no image";
  throw platform::PlatformError("LoadGirl: the " + std::string(part) + " layer" + what + "; fix the scene");
}

void requireLayers(const ObjectContainer& oc) {
  for (const auto& part : body::parts()) {
    for (const platform::Node* layer : {(oc.*part.stages).main, (oc.*part.stages).dressUp}) {
      require(layer, false, part.entries);
      if (part.makeUp) require(layer, true, part.entries);
    }
  }
  for (const Category& c : categories::all()) {
    if (c.restore == categories::Restore::tintedPair) require(oc.front(c).main, false, c.name);
    require(oc.front(c).dressUp, false, c.name);
    if (c.secondPicture) require(oc.front(c).dressUp, true, c.name);
    if (c.hasBack()) require(oc.back(c).dressUp, false, c.name);
  }
}

// Puts one stored design back: each stored sprite name is looked up among the items of
// its row's carousel.
class Restorer {
 public:
  explicit Restorer(GirlClass& controller) : c_(controller), oc_(*controller.objC), g_(*controller.g) {}

  void putBack(const body::Part& part) {
    const std::string stored = g_.valuesOf(part.entries).sprite;
    const StageLayers& layers = oc_.*part.stages;
    for (const platform::Image* item : c_.items(part.items)) {
      if (!item || item->spriteName() != stored) continue;
      for (const platform::Node* layer : {layers.main, layers.dressUp}) layers::setSprite(layer, item->sprite());
      if (part.makeUp) putMakeUpPrint(*item, layers);
    }
  }

  void putBack(const Category& c) {
    const Girl::Values stored = g_.valuesOf(c.record.entries, c.record.colorEntries);
    if (c.restore == categories::Restore::tintedPair)
      putPair(c, stored);
    else
      putGarment(c, stored);
    if (c.hasBack()) putBackPart(c, stored);
  }

 private:
  // The make-up's second picture comes from the item (the record keeps none).
  void putMakeUpPrint(const platform::Image& item, const StageLayers& layers) {
    const platform::Image* second = layers::secondPicture(&item.node());
    const platform::Sprite& print = second ? second->sprite() : clearPicture();
    for (const platform::Node* layer : {layers.main, layers.dressUp}) layers::setSecondSprite(layer, print);
  }

  void putPair(const Category& c, const Girl::Values& stored) {
    for (const platform::Image* item : c_.items(c.front.items)) {
      if (!item || item->spriteName() != stored.sprite) continue;
      for (const platform::Node* layer : {oc_.front(c).main, oc_.front(c).dressUp})
        tint(*layers::imageOf(layer), stored.color, item->sprite(), c);
    }
  }

  // Items may share a sprite and differ in their second picture only: the layer wears the
  // first item whose second picture settles the stored one (or the last of the sprite's
  // items when none does), with the stored tints, never the item's.
  void putGarment(const Category& c, const Girl::Values& stored) {
    const platform::Image* worn = nullptr;
    for (const platform::Image* item : c_.items(c.front.items)) {
      if (!item || item->spriteName() != stored.sprite) continue;
      worn = item;
      if (settlesPrint(*item, stored)) break;
    }
    if (!worn) return;
    platform::Node* layer = oc_.front(c).dressUp;
    tint(*layers::imageOf(layer), stored.color, worn->sprite(), c);
    if (c.restore == categories::Restore::garmentShown) layers::show(layer, true);
    if (!settlesPrint(*worn, stored)) return;
    platform::Image& print = *layers::secondPicture(layer);
    if (stored.secondSprite == kClearName) {
      print.setSprite(clearPicture());
      return;
    }
    print.setSprite(layers::secondPicture(&worn->node())->sprite());
    if (parse(stored.secondColor, c)) print.setColor(c_.color);
  }

  // The item has a second picture, and it shows the stored one (or the stored one is clear).
  static bool settlesPrint(const platform::Image& item, const Girl::Values& stored) {
    const platform::Image* second = layers::secondPicture(&item.node());
    return second && (stored.secondSprite == kClearName || second->spriteName() == stored.secondSprite);
  }

  void putBackPart(const Category& c, const Girl::Values& stored) {
    for (const platform::Image* item : c_.items(c.back.items))
      if (item && item->spriteName() == stored.backSprite)
        tint(*layers::imageOf(oc_.back(c).dressUp), stored.backColor, item->sprite(), c);
  }

  // The stored tint, then the sprite.
  void tint(platform::Image& layer, const std::string& colorString, const platform::Sprite& sprite, const Category& c) {
    if (parse(colorString, c)) layer.setColor(c_.color);
    layer.setSprite(sprite);
  }

  // A stored colour that is no colour string is a fault of the record: logged, and the
  // layer keeps its own tint, wherever it occurs.
  bool parse(const std::string& colorString, const Category& c) {
    if (auto parsed = platform::parseColorString(colorString)) {
      c_.color = *parsed;
      return true;
    }
    platform::debugLog("LoadGirl: the " + std::string(c.name) + " colour \"" + colorString +
                       "\" is not a colour string (RRGGBBAA); the tint stays as it was");
    return false;
  }

  const platform::Sprite& clearPicture() const { return layers::spriteOf(oc_.clearDressUp); }

  GirlClass& c_;
  const ObjectContainer& oc_;
  const Girl& g_;
};

}  // namespace

void GirlClass::applyRecord() {
  if (!objC) throw platform::PlatformError("LoadGirl: no ObjectContainer in the scene to restore onto");
  requireLayers(*objC);
  Restorer restorer(*this);
  for (const auto& part : body::parts()) restorer.putBack(part);
  for (const Category& c : categories::all()) restorer.putBack(c);
  // The photo's setting has its one layer on the capture screen; a name no tile has (a
  // record or code from before settings) shows the first.
  if (PhotoSettings::instance) PhotoSettings::instance->wear(g->background[0]);
}
