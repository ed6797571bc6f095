#include "designs/GirlClass.h"

#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Image.h"

namespace {

const platform::Registration<GirlClass> kGirlClass("GirlClass");

}  // namespace

GirlClass* GirlClass::instance = nullptr;

std::vector<platform::Image*> GirlClass::getImages(platform::Node* gm, std::vector<platform::Image*> /*images*/) {
  std::vector<platform::Image*> found;
  if (!gm) return found;
  for (const auto& child : gm->children())
    if (child->name() != "BgHolder") found.push_back(child->getComponent<platform::Image>());
  return found;
}

std::vector<platform::Image*>& GirlClass::getMakeUpImages(std::vector<platform::Image*>& images) {
  for (auto& image : images) {
    platform::Node* below = image ? image->node().find("Image/Image") : nullptr;
    image = below ? below->getComponent<platform::Image>() : nullptr;
  }
  return images;
}

void GirlClass::awake() { instance = this; }

void GirlClass::onDestroy() {
  if (instance == this) instance = nullptr;
}
