#pragma once

#include "platform/Forward.h"
#include "platform/scene/Component.h"
#include "platform/text/Font.h"

// The loading screen's word for "loading" in the language chosen on an earlier run: the
// stored "loadingText" (already shaped for Arabic), in the font that language takes.
class StoredLoadingText : public platform::Component {
 public:
  platform::Text* text = nullptr;  // the loading screen's label
  platform::Font regularFont;      // the same three fonts as the language manager's
  platform::Font fallBackFont;
  platform::Font koreanFont;

  void start() override;  // with a stored "loadingText": it and its font on text; else text stays
};
