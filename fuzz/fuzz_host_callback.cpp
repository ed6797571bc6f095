// Host callback messages: the first byte picks a callback (the bridge's, or one it does not
// declare), the rest is the message; the bridge is in a scene as in the game.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzEngine.h"
#include "bridge/Input.h"
#include "platform/host/HostCallbacks.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace {

// The callbacks the bridge declares, then names it does not: requests, another class's
// operation, nothing at all.
const std::vector<std::string>& operations() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all = platform::ComponentRegistry::global().find("TarvaneCMS")->hostCallbacks;
    all.insert(all.end(), {"StartCMSAction", "setData", "Logger", "nothing"});
    return all;
  }();
  return names;
}
const char* const kNodes[] = {"TarvaneCMS", "Dresses", "Missing"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Engine& engine = fuzzing::fuzzEngine();
  static const bool loaded = [&] {
    engine.loadSceneNow("Loading/bridge");
    return true;
  }();
  (void)loaded;
  if (size == 0) return 0;
  const std::string& operation = operations()[data[0] % operations().size()];
  const char* node = kNodes[(data[0] / operations().size()) % std::size(kNodes)];
  engine.hostCallbacks().post({node, operation, std::string(reinterpret_cast<const char*>(data + 1), size - 1)});
  engine.step(1.0 / 60);
  Input::TurnOnUserInteraction();
  platform::log().clearLines();
  return 0;
}
