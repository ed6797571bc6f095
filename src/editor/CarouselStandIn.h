#pragma once

#include "editor/MyType.h"
#include "platform/scene/Component.h"

namespace platform {
class Node;
}

// Hands a category's items to the editor the way its carousel will, until the carousels
// are in the game: it sits on the category's panel node (whose name is the category name)
// and, when told which item is centred, fills its record and hands it to GameManager.
// The carousel replaces it; it has no behaviour of its own per frame.
class CarouselStandIn : public platform::Component {
 public:
  platform::Node* scrollContent = nullptr;   // the items; a child named "BgHolder" is not one

  void handOver(int index);                  // item `index` (child order) is the centred one
  const MyType& record() const { return data_; }

 private:
  MyType data_;   // one record for the whole life of the panel, refilled in place
};
