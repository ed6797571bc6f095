#pragma once

#include <string>

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// On a language button of the languages panel: shows `mark` while `suffix` is the chosen
// language, so the player sees which one is on.
class CurrentLanguageMark : public platform::Component {
 public:
  std::string suffix;              // the button's language ("_eng")
  platform::Node* mark = nullptr;  // shown on the current language's button only

  void onEnable() override;  // the panel opens with the mark in place
  void update() override;    // follows a choice at once

 private:
  void follow() const;
};
