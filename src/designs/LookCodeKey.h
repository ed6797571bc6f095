#pragma once

#include <vector>

#include "platform/scene/Component.h"

class LookCodes;
class Menu;

// Ctrl+V on a keyboard puts on the look code on the clipboard as the load menu's paste
// button does, on the screens where a look can be put on (main, dress-up, the load menu)
// while no popup is open and the editor is at rest.
class LookCodeKey : public platform::Component {
 public:
  LookCodes* codes = nullptr;  // the load menu's paste control
  std::vector<Menu*> screens;

  void update() override;
};
