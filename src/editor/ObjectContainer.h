#pragma once

#include <span>
#include <string_view>

#include "platform/Forward.h"
#include "platform/scene/Component.h"

// Holds the layer nodes of the four stages (main, preview, dress-up, capture) and the two
// sources of the clear picture. A layer is a node with an Image; its second picture is
// the Image of its direct child named "Image". Everything that touches a layer goes
// through ObjectContainer::instance. No behaviour besides registering the instance.
class ObjectContainer : public platform::Component {
 public:
  using Layer = platform::Node* ObjectContainer::*;
  struct FieldEntry {
    std::string_view name;
    Layer member;
  };

  static ObjectContainer* instance;  // the live container; set when it is created

  platform::Node* makeUpContainer = nullptr;
  platform::Node* makeUpContainerPreview = nullptr;
  platform::Node* girlContainer = nullptr;
  platform::Node* handsContainer = nullptr;
  platform::Node* girlContainerPreview = nullptr;
  platform::Node* handsContainerPreview = nullptr;
  platform::Node* hairContainer = nullptr;
  platform::Node* makeUpContainerDressUp = nullptr;
  platform::Node* girlContainerDressUp = nullptr;
  platform::Node* handsContainerDressUp = nullptr;
  platform::Node* hairContainerDressUp = nullptr;
  platform::Node* bottomPartsContainerDressUp = nullptr;
  platform::Node* shoesContainerDressUp = nullptr;
  platform::Node* shoesContainerBackDressUp = nullptr;
  platform::Node* dressesContainerDressUp = nullptr;
  platform::Node* beltsContainerDressUp = nullptr;
  platform::Node* tshirtContainerDressUp = nullptr;
  platform::Node* necklaceContainerDressUp = nullptr;
  platform::Node* glassesContainerDressUp = nullptr;
  platform::Node* pursesContainerDressUp = nullptr;
  platform::Node* hairAccessoriesContainerDressUp = nullptr;
  platform::Node* hairAccessories3FrontContainerDressUp = nullptr;
  platform::Node* hairAccessories3BackContainerDressUp = nullptr;
  platform::Node* earingsContainerDressUp = nullptr;
  platform::Node* braceletsContainerDressUp = nullptr;
  platform::Node* makeUpContainerCapture = nullptr;
  platform::Node* girlContainerCapture = nullptr;
  platform::Node* handsContainerCapture = nullptr;
  platform::Node* hairContainerCapture = nullptr;
  platform::Node* bottomPartsContainerCapture = nullptr;
  platform::Node* shoesContainerCapture = nullptr;
  platform::Node* shoesContainerBackCapture = nullptr;
  platform::Node* dressesContainerCapture = nullptr;
  platform::Node* beltsContainerCapture = nullptr;
  platform::Node* tshirtContainerCapture = nullptr;
  platform::Node* necklaceContainerCapture = nullptr;
  platform::Node* glassesContainerCapture = nullptr;
  platform::Node* pursesContainerCapture = nullptr;
  platform::Node* hairAccessoriesContainerCapture = nullptr;
  platform::Node* hairAccessories3FrontContainerCapture = nullptr;
  platform::Node* hairAccessories3BackContainerCapture = nullptr;
  platform::Node* earingsContainerCapture = nullptr;
  platform::Node* braceletsContainerCapture = nullptr;
  platform::Node* backgroundContainerCapture = nullptr;  // the photo's setting, behind the capture stage
  platform::Node* clearDressUp = nullptr;     // its Image shows the clear picture: main, preview and dress-up stages
  platform::Node* clearCapture = nullptr;     // its Image shows the clear picture: capture stage
  platform::Node* buyPanelMain = nullptr;     // purchase panel of the main screen
  platform::Node* buyPanelDressUp = nullptr;  // purchase panel of the dress-up screen

  static std::span<const FieldEntry> fields();  // every scene field, in declaration order

  void awake() override;      // instance := this
  void onDestroy() override;  // forgets the instance if it is this one
};
