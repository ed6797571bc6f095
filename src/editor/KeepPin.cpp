/*
 * Lets the player shield a category from the dice. awake resolves the scene's category name to its
 * table row, toggle flips the flag, and keeps searches the scene tree at each call, so no separate
 * list of pins has to be maintained.
 */
#include "editor/KeepPin.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "editor/Categories.h"
#include "editor/ScreenAtRest.h"
#include "menus/AudioManager.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

const platform::Registration<KeepPin> kKeepPin("KeepPin", [](auto& c) {
  c.field("category", &KeepPin::category);
  c.field("icon", &KeepPin::icon);
  c.field("keptSprite", &KeepPin::keptSprite);
  c.field("freeSprite", &KeepPin::freeSprite);
  c.op("toggle", &KeepPin::toggle);
});

}  // namespace

void KeepPin::awake() {
  row_ = categories::named(category);
  // Throws on a bad name, since a pin without a row would match no category in keeps.
  if (!row_ || row_->phase != categories::Phase::dressUp)
    throw std::runtime_error("KeepPin on '" + node().path() + "': '" + category +
                             "' is not a category of the dress-up screen (fix the scene file)");
  button_ = node().getComponent<platform::Button>();
  show();
}

void KeepPin::update() {
  if (button_) button_->setInteractable(editorAtRest());
}

void KeepPin::toggle() {
  // Checked again because the button's state dates from the last update.
  if (!editorAtRest()) return;
  AudioManager::PlayClick();
  kept = !kept;
  show();
}

void KeepPin::show() {
  if (icon) icon->setSprite(kept ? keptSprite : freeSprite);
}

bool KeepPin::keeps(const categories::Category& category) {
  // Rows are compared by address: pass the table's own entry, not a copy.
  for (const KeepPin* pin : platform::engine().tree().findAll<KeepPin>(true))
    if (pin->kept && pin->row_ == &category) return true;
  return false;
}

void KeepPin::dumpState(nlohmann::json& out) const {
  out["category"] = category;
  out["kept"] = kept;
}
