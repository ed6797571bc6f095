#include "carousels/Unlocker.h"

#include <stdexcept>

#include "editor/Layers.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"

namespace {

const platform::Registration<Unlocker> kUnlocker("Unlocker");

}  // namespace

void Unlocker::awake() {
  const auto* image = node().getComponent<platform::Image>();
  if (!image)
    throw std::runtime_error("Unlocker on '" + node().path() +
                             "' needs an Image on the same node (the item it unlocks)");
  std::string key = layers::itemKey(*image);
  auto& store = platform::engine().store();
  if (store.hasKey(key)) return;
  store.setString(key, "");
  // A new player's first start has a free item or two in every category: one save for all
  // of them. Killed before it, the next start writes the same keys again.
  platform::engine().saveAtEndOfFrame();
}
