#pragma once

#include <vector>

#include "platform/scene/Component.h"

class LookCodes;
class Menu;

// Pictures opened to put their look on: a file given on the command line or dropped on the
// window. The oldest waiting one is taken as soon as a look can be put on (on the main or
// dress-up screen or the load menu, no popup, the editor at rest) and goes on as a pasted
// look code does; a file that is no picture, or a picture without its look or with a damaged
// one, is refused with a message and changes nothing.
class OpenedPictures : public platform::Component {
 public:
  LookCodes* codes = nullptr;  // puts the look on and tells the player
  std::vector<Menu*> screens;

  void update() override;
};
