/*
 * Turns the index of the centred item into the panel's record and passes that record to
 * GameManager; an index without an item is logged and leaves the record unchanged.
 */
#include "editor/CarouselStandIn.h"

#include "designs/GirlClass.h"
#include "editor/GameManager.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Image.h"

namespace {

const platform::Registration<CarouselStandIn> kCarouselStandIn("CarouselStandIn", [](auto& c) {
  c.field("scrollContent", &CarouselStandIn::scrollContent);
  c.op("handOver", &CarouselStandIn::handOver);
});

}  // namespace

void CarouselStandIn::handOver(int index) {
  auto items = GirlClass::getImages(scrollContent, {});
  if (index < 0 || static_cast<std::size_t>(index) >= items.size() || !items[static_cast<std::size_t>(index)]) {
    platform::debugLog(node().name() + ": no item " + std::to_string(index) + " under scrollContent");
    return;
  }
  platform::Image* item = items[static_cast<std::size_t>(index)];
  data_.image = item;
  data_.itemName = item->spriteName();
  data_.color = platform::toColorString(item->color());
  // This must equal a category name, because setData compares it with the open chooser before
  // taking the record.
  data_.objName = node().name();
  if (GameManager::instance) GameManager::instance->setData(data_);
}
