#include "editor/ObjectContainer.h"

#include <array>

#include "platform/scene/Registration.h"

namespace {

const platform::Registration<ObjectContainer> kObjectContainer("ObjectContainer", [](auto& c) {
  for (const auto& f : ObjectContainer::fields()) c.field(std::string(f.name), f.member);
});

}  // namespace

ObjectContainer* ObjectContainer::instance = nullptr;

std::span<const ObjectContainer::FieldEntry> ObjectContainer::fields() {
  static constexpr std::array<FieldEntry, 48> kFields = {{
      {"makeUpContainer", &ObjectContainer::makeUpContainer},
      {"makeUpContainerPreview", &ObjectContainer::makeUpContainerPreview},
      {"girlContainer", &ObjectContainer::girlContainer},
      {"handsContainer", &ObjectContainer::handsContainer},
      {"girlContainerPreview", &ObjectContainer::girlContainerPreview},
      {"handsContainerPreview", &ObjectContainer::handsContainerPreview},
      {"hairContainer", &ObjectContainer::hairContainer},
      {"makeUpContainerDressUp", &ObjectContainer::makeUpContainerDressUp},
      {"girlContainerDressUp", &ObjectContainer::girlContainerDressUp},
      {"handsContainerDressUp", &ObjectContainer::handsContainerDressUp},
      {"hairContainerDressUp", &ObjectContainer::hairContainerDressUp},
      {"bottomPartsContainerDressUp", &ObjectContainer::bottomPartsContainerDressUp},
      {"shoesContainerDressUp", &ObjectContainer::shoesContainerDressUp},
      {"shoesContainerBackDressUp", &ObjectContainer::shoesContainerBackDressUp},
      {"dressesContainerDressUp", &ObjectContainer::dressesContainerDressUp},
      {"beltsContainerDressUp", &ObjectContainer::beltsContainerDressUp},
      {"tshirtContainerDressUp", &ObjectContainer::tshirtContainerDressUp},
      {"necklaceContainerDressUp", &ObjectContainer::necklaceContainerDressUp},
      {"glassesContainerDressUp", &ObjectContainer::glassesContainerDressUp},
      {"pursesContainerDressUp", &ObjectContainer::pursesContainerDressUp},
      {"hairAccessoriesContainerDressUp", &ObjectContainer::hairAccessoriesContainerDressUp},
      {"hairAccessories3FrontContainerDressUp", &ObjectContainer::hairAccessories3FrontContainerDressUp},
      {"hairAccessories3BackContainerDressUp", &ObjectContainer::hairAccessories3BackContainerDressUp},
      {"earingsContainerDressUp", &ObjectContainer::earingsContainerDressUp},
      {"braceletsContainerDressUp", &ObjectContainer::braceletsContainerDressUp},
      {"makeUpContainerCapture", &ObjectContainer::makeUpContainerCapture},
      {"girlContainerCapture", &ObjectContainer::girlContainerCapture},
      {"handsContainerCapture", &ObjectContainer::handsContainerCapture},
      {"hairContainerCapture", &ObjectContainer::hairContainerCapture},
      {"bottomPartsContainerCapture", &ObjectContainer::bottomPartsContainerCapture},
      {"shoesContainerCapture", &ObjectContainer::shoesContainerCapture},
      {"shoesContainerBackCapture", &ObjectContainer::shoesContainerBackCapture},
      {"dressesContainerCapture", &ObjectContainer::dressesContainerCapture},
      {"beltsContainerCapture", &ObjectContainer::beltsContainerCapture},
      {"tshirtContainerCapture", &ObjectContainer::tshirtContainerCapture},
      {"necklaceContainerCapture", &ObjectContainer::necklaceContainerCapture},
      {"glassesContainerCapture", &ObjectContainer::glassesContainerCapture},
      {"pursesContainerCapture", &ObjectContainer::pursesContainerCapture},
      {"hairAccessoriesContainerCapture", &ObjectContainer::hairAccessoriesContainerCapture},
      {"hairAccessories3FrontContainerCapture", &ObjectContainer::hairAccessories3FrontContainerCapture},
      {"hairAccessories3BackContainerCapture", &ObjectContainer::hairAccessories3BackContainerCapture},
      {"earingsContainerCapture", &ObjectContainer::earingsContainerCapture},
      {"braceletsContainerCapture", &ObjectContainer::braceletsContainerCapture},
      {"backgroundContainerCapture", &ObjectContainer::backgroundContainerCapture},
      {"clearDressUp", &ObjectContainer::clearDressUp},
      {"clearCapture", &ObjectContainer::clearCapture},
      {"buyPanelMain", &ObjectContainer::buyPanelMain},
      {"buyPanelDressUp", &ObjectContainer::buyPanelDressUp},
  }};
  return kFields;
}

void ObjectContainer::awake() { instance = this; }

void ObjectContainer::onDestroy() {
  if (instance == this) instance = nullptr;
}
