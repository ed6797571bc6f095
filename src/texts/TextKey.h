#pragma once

#include <string>

#include "platform/Forward.h"
#include "platform/scene/Component.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"

// Puts the text of `key` in the chosen language on the node's text element, in the font
// that covers the language's script (the scene's own font for languages it serves),
// aligned for the language's direction. Refreshed when a language is applied.
class TextKey : public platform::Component {
 public:
  std::string key;  // in the texts files ("photo.title"); empty: the text is set elsewhere

  void awake() override;     // remembers the scene's font and alignment
  void start() override;     // shows the current language's text
  void refresh();            // shows the current language's text now
  static void refreshAll();  // every TextKey of the scene, hidden ones too

 private:
  platform::Text* text_ = nullptr;
  platform::Font sceneFont_;
  platform::TextAlignment sceneAlignment_;
};
