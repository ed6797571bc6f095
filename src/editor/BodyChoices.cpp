/*
 * Runs the skin tone and make-up choosers on preview layers and copies accepted choices to the
 * main ones. Call start first, since it stores the container and buttons the other steps work on.
 * A skin tone is copied by setSkinToneReal on confirm or leave, whereas owned make-up is copied as
 * soon as it is tried.
 */
#include "editor/BodyChoices.h"

#include "editor/Categories.h"
#include "editor/Layers.h"
#include "editor/ObjectContainer.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/math/Color.h"
#include "platform/scene/Node.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"

namespace {

platform::Node* mainHair(const ObjectContainer& oc) { return oc.front(*categories::ofButton(Buttons::hair)).main; }

// The key's presence alone means owned; its value is not read.
bool owned(const std::string& key) { return platform::engine().store().hasKey(key); }

}  // namespace

void BodyChoices::start(ObjectContainer* oc, platform::Node* makeUpContent, platform::Node* loadButton,
                        platform::Node* resetButton) {
  oc_ = oc;
  loadButton_ = loadButton;
  resetButton_ = resetButton;
  // The main make-up stays hidden until setMakeUpReal has given it a picture and shows it.
  if (oc_) layers::show(oc_->makeUp.main, false);
  makeUpImages_ = layers::childImages(makeUpContent);
  layers::makeUpPictures(makeUpImages_);
}

void BodyChoices::showMainButtons(bool shown) {
  layers::show(loadButton_, shown);
  layers::show(resetButton_, shown);
}

bool BodyChoices::open(Buttons chooser) {
  if (!triedOnPreview(chooser)) return false;
  showMainButtons(false);
  layers::show(mainHair(*oc_), true);
  if (chooser == Buttons::skintone) {
    layers::show(oc_->girl.preview, true);
    layers::show(oc_->hands.preview, true);
  } else {
    layers::show(oc_->makeUp.preview, true);
    checkMakeUpLock();
  }
  return true;
}

bool BodyChoices::confirm(Buttons chooser) {
  if (!triedOnPreview(chooser)) return false;
  showMainButtons(true);
  if (chooser == Buttons::skintone) {
    layers::show(oc_->girl.preview, false);
    layers::show(oc_->hands.preview, false);
    setSkinToneReal();
  } else {
    // Nothing is copied here: tryMakeUp has already put owned make-up on the main layer, so
    // clearing drops only the trial.
    clearMakeUpPreview();
  }
  return true;
}

bool BodyChoices::leave(Buttons old, Buttons next, const std::function<void()>& confirmPending) {
  if (old == Buttons::skintone) {
    // Going straight to make-up keeps the main buttons hidden and skips confirmPending, but the
    // tone is still copied below.
    if (next != Buttons::makeup) {
      showMainButtons(true);
      confirmPending();
    }
    setSkinToneReal();
    return true;
  }
  if (old == Buttons::makeup) {
    if (next != Buttons::skintone) showMainButtons(true);
    clearMakeUpPreview();
    return true;
  }
  return false;
}

void BodyChoices::hideMainHair() { layers::show(mainHair(*oc_), false); }

void BodyChoices::reset(const Defaults& fresh) {
  const ObjectContainer& oc = *oc_;
  layers::setSprite(oc.hands.main, fresh.hands);
  layers::setSprite(oc.girl.main, fresh.girl);
  // The previews are reset too, because the next setSkinToneReal copies from them and would
  // otherwise bring the old tone back.
  layers::setSprite(oc.hands.preview, fresh.hands);
  layers::setSprite(oc.girl.preview, fresh.girl);
  layers::setSprite(oc.makeUp.main, fresh.makeUp);
  layers::setSecondSprite(oc.makeUp.main, fresh.makeUp);
  layers::setSprite(mainHair(oc), fresh.hair);
  // The tint is kept apart from the sprite, so changing the sprite alone would leave the earlier
  // hair colour.
  if (auto* hair = layers::imageOf(mainHair(oc))) hair->setColor(platform::kWhite);
}

void BodyChoices::setSkinTone(platform::Image* im) {
  if (oc_ && oc_->girl.preview && im) layers::setSprite(oc_->girl.preview, im->sprite());
}

void BodyChoices::setSkinToneHands(platform::Image* im) {
  if (oc_ && oc_->hands.preview && im) layers::setSprite(oc_->hands.preview, im->sprite());
}

void BodyChoices::setSkinToneReal() {
  const ObjectContainer& oc = *oc_;
  if (oc.girl.main) layers::setSprite(oc.girl.main, layers::spriteOf(oc.girl.preview));
  if (oc.hands.main) layers::setSprite(oc.hands.main, layers::spriteOf(oc.hands.preview));
}

BodyChoices::Tried BodyChoices::tryMakeUp(const platform::Image* im) {
  platform::Node* preview = oc_ ? oc_->makeUp.preview : nullptr;
  if (!preview || !im) return Tried::nothing;
  layers::setSprite(preview, im->sprite());
  const platform::Image* second = layers::secondPicture(&im->node());
  // An item without a second picture gets the clear one, or the previously tried item's would
  // remain on the preview.
  layers::setSecondSprite(preview, second ? second->sprite() : layers::clearPicture());
  // A locked item stays on the preview only, and the result tells the caller that the main layer
  // is unchanged.
  if (!owned(layers::itemKey(*im))) return Tried::locked;
  setMakeUpReal();
  return Tried::owned;
}

// Copies both pictures from the preview, so it must run before clearMakeUpPreview, which would
// leave only clear pictures to copy.
void BodyChoices::setMakeUpReal() {
  const ObjectContainer& oc = *oc_;
  layers::setSprite(oc.makeUp.main, layers::spriteOf(oc.makeUp.preview));
  const platform::Image* previewSecond = layers::secondPicture(oc.makeUp.preview);
  layers::setSecondSprite(oc.makeUp.main, previewSecond ? previewSecond->sprite() : platform::Sprite());
  layers::show(oc.makeUp.main, true);
}

void BodyChoices::clearMakeUpPreview() {
  platform::Node* preview = oc_ ? oc_->makeUp.preview : nullptr;
  if (!preview) return;
  layers::setSprite(preview, layers::clearPicture());
  layers::setSecondSprite(preview, layers::clearPicture());
}

// Runs at each opening of the make-up chooser, so items bought since the last one lose their lock.
// It only hides locks and never shows one again.
void BodyChoices::checkMakeUpLock() {
  for (auto* picture : makeUpImages_) {
    if (!picture || !owned(layers::itemKey(*picture))) continue;
    platform::debugLog(picture->spriteName());
    // The lock is looked up beside the picture, as a child of the same parent.
    platform::Node* parent = picture->node().parent();
    layers::show(parent ? parent->child("Lock") : nullptr, false);
  }
}
