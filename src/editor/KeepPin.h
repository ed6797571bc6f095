#pragma once

#include <string>

#include "platform/Forward.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace categories {
struct Category;
}

// The keep toggle beside a category button of the dress-up screen: while it is set, the
// dice leaves that category as it is. Like the dice it reacts only while the editor is at rest.
class KeepPin : public platform::Component {
 public:
  std::string category;             // the name of the category it keeps (the scene's word for it)
  platform::Image* icon = nullptr;  // shows keptSprite or freeSprite
  platform::Sprite keptSprite;      // the pin pushed in
  platform::Sprite freeSprite;      // the pin loose
  bool kept = false;                // the category is kept

  void toggle();  // bound to the pin's button

  void awake() override;                               // finds the category of that name, shows the state
  void update() override;                              // reacts only at rest
  void dumpState(nlohmann::json& out) const override;  // "category", "kept"

  static bool keeps(const categories::Category& category);  // some live pin keeps that category

 private:
  void show();
  platform::Button* button_ = nullptr;
  const categories::Category* row_ = nullptr;  // the category named `category`, found at awake
};
