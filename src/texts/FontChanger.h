#pragma once

#include "platform/scene/Component.h"
#include "platform/text/Font.h"

// Puts one font on every text of its node and below, for panels whose texts the language
// manager does not manage.
class FontChanger : public platform::Component {
 public:
  platform::Font font;  // set in the scene; none: ChangeFont does nothing

  void ChangeFont();  // font on every text element here and below, hidden ones included
};
