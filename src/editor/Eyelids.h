#pragma once

#include <string>
#include <vector>

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// The closed eyes of the girl's blink, on a layer of their own above the make-up: each frame
// the layer shows "eyelids" plus the skin-tone number of the first active body layer
// ("body04" -> "eyelids04"), so the lids always match the skin the player sees, preview
// included. The blink itself is the layer's animator fading the picture in and out.
class Eyelids : public platform::Component {
 public:
  std::vector<platform::Image*> bodies;  // the stage's body layers, the preview first

  void awake() override;
  void update() override;

 private:
  platform::Image* image_ = nullptr;
  std::string shownBody_;  // the body sprite the lids were last matched to
};
