#pragma once

#include <string>

#include "platform/scene/Component.h"

// Marks a text that no language changes (the game's name, a language's own name on the
// languages panel), so the texts check knows it has no key on purpose.
class SameInEveryLanguage : public platform::Component {
 public:
  std::string reason;  // why the text stays, for the next person who reads the scene
};
