#pragma once

#include <vector>

#include "platform/Forward.h"
#include "platform/scene/Component.h"

namespace categories {
struct Category;
}

// One part of the girl across the four stages: its layer node on each (null where the
// stage has none). The scene field of a layer is the part's stem followed by "" (main),
// "Preview", "DressUp" or "Capture": "girlContainerPreview".
struct StageLayers {
  platform::Node* main = nullptr;
  platform::Node* preview = nullptr;
  platform::Node* dressUp = nullptr;
  platform::Node* capture = nullptr;
};
using Stage = platform::Node* StageLayers::*;  // &StageLayers::dressUp: one stage of every part

// Holds the layer nodes of the four stages (main, preview, dress-up, capture) and the two
// sources of the clear picture. A layer is a node with an Image; its second picture is
// the Image of its direct child named "Image". Everything that touches a layer goes
// through ObjectContainer::instance. No behaviour besides registering the instance.
class ObjectContainer : public platform::Component {
 public:
  static ObjectContainer* instance;  // the live container; set when it is created

  // The girl herself, on every stage ("makeUpContainer", "girlContainer", "handsContainer").
  StageLayers makeUp;
  StageLayers girl;  // the body
  StageLayers hands;
  platform::Node* backgroundContainerCapture = nullptr;  // the photo's setting, behind the capture stage
  platform::Node* clearDressUp = nullptr;     // its Image shows the clear picture: main, preview and dress-up stages
  platform::Node* clearCapture = nullptr;     // its Image shows the clear picture: capture stage
  platform::Node* buyPanelMain = nullptr;     // purchase panel of the main screen
  platform::Node* buyPanelDressUp = nullptr;  // purchase panel of the dress-up screen

  ObjectContainer();  // a front and a back part for every category of the table

  // A category's layers, named from its row's stems (categories::Category::front, back).
  const StageLayers& front(const categories::Category& category) const;
  const StageLayers& back(const categories::Category& category) const;  // all null without a back part
  StageLayers& front(const categories::Category& category);
  // The layer that wears the category's item: on the main stage for the main phase, else dress-up.
  platform::Node* wornOn(const categories::Category& category) const;
  StageLayers& back(const categories::Category& category);

  void awake() override;      // instance := this
  void onDestroy() override;  // forgets the instance if it is this one

 private:
  std::vector<StageLayers> fronts_;  // by the category's place in categories::all()
  std::vector<StageLayers> backs_;
};
