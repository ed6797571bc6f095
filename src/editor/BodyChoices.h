#pragma once

#include <functional>
#include <vector>

#include "editor/Buttons.h"
#include "platform/Forward.h"
#include "platform/render/Sprite.h"

class ObjectContainer;

// The main screen's choices of the girl herself, and every rule that sets them apart from
// the carousel categories. The skin tone and the make-up have no carousel: they are tried
// on the preview stage and put on when their chooser is confirmed, with no cancel button,
// and a navigation never waits for them. The hair is a carousel category, but its chooser
// hides the main hair a moment after it opens, and it shows again only when confirmed.
class BodyChoices {
 public:
  struct Defaults {  // the body of a fresh design
    const platform::Sprite& girl;
    const platform::Sprite& hands;
    const platform::Sprite& hair;
    const platform::Sprite& makeUp;  // both pictures
  };
  enum class Tried { nothing, owned, locked };  // what trying a make-up on the preview found

  // The main make-up hidden; the make-up buttons' pictures taken from `makeUpContent`; the
  // load and reset buttons are hidden while the skin tone or make-up chooser is open.
  void start(ObjectContainer* oc, platform::Node* makeUpContent, platform::Node* loadButton,
             platform::Node* resetButton);

  static bool triedOnPreview(Buttons chooser) { return chooser == Buttons::skintone || chooser == Buttons::makeup; }
  // The layers of `old`'s category show again when its chooser is left for another one.
  static bool showsWhenLeft(Buttons old) { return old != Buttons::hair; }

  bool open(Buttons chooser);     // what opening skin tone or make-up does; false for another chooser
  bool confirm(Buttons chooser);  // its button pressed again: the preview put on; false for another
  // The skin tone or make-up chooser left for `next`'s; false for another chooser. Leaving
  // the skin tone for anything but the make-up confirms the editor's pending record too.
  bool leave(Buttons old, Buttons next, const std::function<void()>& confirmPending);
  void hideMainHair();                // while the hair chooser is open
  void reset(const Defaults& fresh);  // main and preview stages back to a fresh design

  void setSkinTone(platform::Image* im);       // body picture onto the preview
  void setSkinToneHands(platform::Image* im);  // hands picture onto the preview
  void setSkinToneReal();                      // previewed body and hands onto the main stage
  // The make-up of button `im` onto the preview, and onto the main stage when it is owned.
  Tried tryMakeUp(const platform::Image* im);
  void setMakeUpReal();       // previewed make-up onto the main stage
  void clearMakeUpPreview();  // empties the make-up preview
  void checkMakeUpLock();     // hides the lock sign of every owned make-up

 private:
  void showMainButtons(bool shown);

  ObjectContainer* oc_ = nullptr;
  platform::Node* loadButton_ = nullptr;
  platform::Node* resetButton_ = nullptr;
  std::vector<platform::Image*> makeUpImages_;  // one make-up picture per make-up button, in child order
};
