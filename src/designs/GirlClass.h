#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class Image;
class Node;
}  // namespace platform

// The design controller. For now only the gathering helpers the editor uses at start;
// restoring a stored design comes with the save slots.
class GirlClass : public platform::Component {
 public:
  static GirlClass* instance;  // the live controller; set when it is created

  // The Image of each direct child of gm, in child order, leaving out a child named
  // "BgHolder"; a child without an Image gives a null entry. `images` plays no part.
  static std::vector<platform::Image*> getImages(platform::Node* gm, std::vector<platform::Image*> images);
  // Replaces each entry in place by the Image found below it along "Image", then "Image"
  // again (null when that path or its Image is missing); returns the same list.
  static std::vector<platform::Image*>& getMakeUpImages(std::vector<platform::Image*>& images);

  void awake() override;      // instance := this
  void onDestroy() override;  // forgets the instance if it is this one
};
