/*
 * Copies or empties whole stages by walking the body rows and the category table. A Stage is a
 * pointer to a member of StageLayers, so the same helpers serve every stage and `.*` picks the
 * node. The clear functions share clearLayer() and clearCategory(), which are handed the clear
 * picture because the capture stage has one of its own.
 */
#include "editor/StageCopies.h"

#include "editor/Body.h"
#include "editor/Categories.h"
#include "editor/Layers.h"
#include "platform/render/Sprite.h"

namespace stagecopies {

namespace {

using categories::Category;
using platform::Node;

// One layer copied onto another stage: sprite always, tint and second picture as marked.
enum class Second { none, spriteOnly, spriteAndTint };

void copyLayer(Node* to, const Node* from, bool tint, Second second) {
  // A row may lack a layer on one of the stages: the target is then left as it is.
  if (!to || !from) return;
  layers::copySpriteAndTint(layers::imageOf(to), layers::imageOf(from), tint);
  if (second != Second::none)
    layers::copySpriteAndTint(layers::secondPicture(to), layers::secondPicture(from), second == Second::spriteAndTint);
}

// A layer given the clear picture, with its second picture when `second`.
void clearLayer(const Node* layer, bool second, const platform::Sprite& clear) {
  layers::setSprite(layer, clear);
  if (second) layers::setSecondSprite(layer, clear);
}

void clearCategory(const ObjectContainer& oc, const Category& c, Stage stage, const platform::Sprite& clear) {
  clearLayer(oc.front(c).*stage, c.secondPicture, clear);
  // Only the front part can have a second picture, so the back passes false whatever the row says;
  // copy() keeps to the same rule.
  clearLayer(oc.back(c).*stage, false, clear);
}

}  // namespace

void copy(const ObjectContainer& oc, Stage from, Stage to) {
  // Two steps lead to a node: `part.stages` picks the part's layers in the container, then `to` or
  // `from` picks the stage among them.
  for (const auto& part : body::parts())
    copyLayer((oc.*part.stages).*to, (oc.*part.stages).*from, false, part.makeUp ? Second::spriteOnly : Second::none);
  for (const auto& c : categories::all()) {
    copyLayer(oc.front(c).*to, oc.front(c).*from, c.tint, c.secondPicture ? Second::spriteAndTint : Second::none);
    copyLayer(oc.back(c).*to, oc.back(c).*from, c.tint, Second::none);
  }
}

void clearClothes(const ObjectContainer& oc) {
  for (const auto& c : categories::all())
    if (c.phase == categories::Phase::dressUp) clearCategory(oc, c, &StageLayers::dressUp, layers::clearPicture());
}

void clearDressUp(const ObjectContainer& oc) {
  const platform::Sprite& clear = layers::clearPicture();
  layers::setSprite(oc.hands.dressUp, clear);
  layers::setSprite(oc.girl.dressUp, clear);
  layers::setSprite(oc.makeUp.dressUp, clear);
  // This second picture is on the main stage, unlike the other layers emptied here.
  layers::setSecondSprite(oc.makeUp.main, clear);
  // The lookup is dereferenced unchecked, so the category table must keep a row for the hair
  // button.
  layers::setSprite(oc.front(*categories::ofButton(Buttons::hair)).dressUp, clear);
  clearClothes(oc);
}

void clearCapture(const ObjectContainer& oc) {
  const platform::Sprite& clear = layers::clearCapturePicture();
  for (const auto& part : body::parts()) clearLayer((oc.*part.stages).capture, part.makeUp, clear);
  // The veil of the capture stage is emptied with the dress-up stage's clear picture.
  for (const auto& c : categories::all())
    clearCategory(oc, c, &StageLayers::capture, c.button == Buttons::veil ? layers::clearPicture() : clear);
}

}  // namespace stagecopies
