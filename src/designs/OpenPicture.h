#pragma once

#include "platform/scene/Component.h"

// The load menu's open-picture button, on the button's node: it lets the player pick a
// picture with the host's file chooser, and the picked picture's look goes on as a dropped
// picture's does (OpenedPictures: the same checks, the same refusals). Shown only where the
// host has a chooser (the browser); elsewhere pictures are dropped on the window or given
// on the command line.
class OpenPicture : public platform::Component {
 public:
  void start() override;  // hides the button where there is no chooser
  void choose();          // the button's click
};
