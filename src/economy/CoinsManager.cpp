#include "economy/CoinsManager.h"

#include "editor/MyType.h"
#include "menus/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Registration.h"

namespace {

const platform::Registration<CoinsManager> kCoinsManager("CoinsManager", [](auto& c) {
  c.field("animatorBuyDressUp", &CoinsManager::animatorBuyDressUp);
});

}  // namespace

CoinsManager* CoinsManager::instance = nullptr;

void CoinsManager::buyFromScrollEnd(MyType& data) {
  dataToBuy = &data;
  askForBuyAll(data.itemName, data.color);
}

void CoinsManager::askForBuyAll(const std::string& s, const std::string& c) {
  itemName = s;
  color = c;
  if (MenuManager::instance) MenuManager::instance->PlayOpenInAnimation(animatorBuyDressUp);
}

void CoinsManager::awake() { instance = this; }

void CoinsManager::onDestroy() {
  if (instance == this) instance = nullptr;
}
