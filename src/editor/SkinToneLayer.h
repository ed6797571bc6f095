#pragma once

#include <string>
#include <vector>

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// A layer of the girl drawn in her skin tone: each frame it shows `prefix` plus the skin-tone
// number of the first active body layer ("body04" -> "eyelids04"), so it always matches the
// skin the player sees, preview included. The closed eyes of the blink are one (the layer's
// animator fades them in and out); the bare torso is another: listed `whileWorn` layers make
// it show only while one of them is shown wearing something, so under a top or a dress no
// strap of the play top peeks out round a strapless or off-shoulder neckline.
class SkinToneLayer : public platform::Component {
 public:
  std::vector<platform::Image*> bodies;     // the stage's body layers, the preview first
  std::string prefix;                       // the pictures' name before the number: "eyelids", "torso"
  std::vector<platform::Image*> whileWorn;  // none: always shown

  void awake() override;
  void update() override;

 private:
  bool worn() const;

  platform::Image* image_ = nullptr;
  std::string shownBody_;  // the body sprite the picture was last matched to
  bool shown_ = false;     // whether the picture is shown (or none, while nothing listed is worn)
};
