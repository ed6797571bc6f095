/*
 * Runs the setting tiles of the capture screen. A tap either wears an owned setting or opens the
 * purchase dialog, and bought finishes the purchase. The store decides the locks, while the sprite
 * on the capture background layer is the current choice, from which start sets the ring.
 */
#include "designs/PhotoSettings.h"

#include "editor/Layers.h"
#include "editor/ObjectContainer.h"
#include "editor/PurchaseDialog.h"
#include "menus/AudioManager.h"
#include "platform/Engine.h"
#include "platform/math/Color.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"

namespace {

const platform::Registration<PhotoSettings> kPhotoSettings("PhotoSettings",
                                                           [](auto& c) { c.op("choose", &PhotoSettings::choose); });

constexpr std::string_view kSettingPrefix = "photo_bg";

// A free setting counts as owned only when its key is in the store as well.
bool owned(const platform::Image& tile) { return platform::engine().store().hasKey(layers::itemKey(tile)); }

}  // namespace

PhotoSettings* PhotoSettings::instance = nullptr;

bool PhotoSettings::isSetting(std::string_view spriteName) { return spriteName.starts_with(kSettingPrefix); }

// Direct children only, in child order; those without an Image or with another sprite are skipped.
std::vector<platform::Image*> PhotoSettings::tiles() const {
  std::vector<platform::Image*> found;
  for (const auto& child : node().children())
    if (auto* image = child->getComponent<platform::Image>(); image && isSetting(image->spriteName()))
      found.push_back(image);
  return found;
}

void PhotoSettings::choose(platform::Image* tile) {
  if (!tile) return;
  if (owned(*tile)) {
    AudioManager::PlayClick();
    wear(tile->spriteName());
    return;
  }
  // Without a live dialog, a tap on a locked tile does nothing.
  if (PurchaseDialog::live)
    PurchaseDialog::live->askForBuyAll(tile->spriteName(), platform::toColorString(tile->color()));
}

const platform::Image* PhotoSettings::tileOf(const std::string& name) const {
  for (const platform::Image* tile : tiles())
    if (tile->spriteName() == name) return tile;
  return nullptr;
}

void PhotoSettings::wear(const std::string& name) {
  const ObjectContainer* oc = ObjectContainer::instance;
  const std::vector<platform::Image*> all = tiles();
  if (!oc || all.empty()) return;
  const platform::Image* shown = tileOf(name);
  // An unknown or empty name falls back to the first tile in child order.
  if (!shown) shown = all.front();
  layers::setSprite(oc->backgroundContainerCapture, shown->sprite());
  // Compares tiles rather than names, so exactly one is ringed.
  for (const platform::Image* tile : all) layers::show(tile->node().child("Chosen"), tile == shown);
}

// showLocks reads the store again, so the item's key must be stored before this call for the lock
// to go.
void PhotoSettings::bought(const std::string& name) {
  wear(name);
  showLocks();
}

void PhotoSettings::showLocks() const {
  for (const platform::Image* tile : tiles()) layers::show(tile->node().child("Lock"), !owned(*tile));
}

void PhotoSettings::awake() { instance = this; }

void PhotoSettings::start() {
  showLocks();
  // Wears what the layer already shows, so that the ring agrees with it.
  if (const ObjectContainer* oc = ObjectContainer::instance)
    wear(layers::spriteOf(oc->backgroundContainerCapture).name());
}

void PhotoSettings::onDestroy() {
  // A newer component may have taken the place already; it must stay.
  if (instance == this) instance = nullptr;
}
