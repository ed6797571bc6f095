// Host callback messages: the first byte picks a callback (the bridge's, or one it does not
// declare), the rest is the message; the bridge is in a scene as in the game.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzEngine.h"
#include "bridge/Input.h"
#include "platform/host/HostCallbacks.h"
#include "platform/log/Log.h"

namespace {

const char* const kOperations[] = {"onCMSReady",
                                   "BannerAlert",
                                   "InterstitialStatus",
                                   "isActionLoadedResult",
                                   "VideoADAlert",
                                   "RewardFinished",
                                   "ValueFromServer",
                                   "ReturnedValueFromServer",
                                   "CurrentTime",
                                   "TurnOffUserInteraction",
                                   "TurnOnUserInteraction",
                                   "StartCMSAction",
                                   "setData",
                                   "Logger",
                                   "nothing"};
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
  const char* operation = kOperations[data[0] % std::size(kOperations)];
  const char* node = kNodes[(data[0] / std::size(kOperations)) % std::size(kNodes)];
  engine.hostCallbacks().post({node, operation, std::string(reinterpret_cast<const char*>(data + 1), size - 1)});
  engine.step(1.0 / 60);
  Input::TurnOnUserInteraction();
  platform::log().clearLines();
  return 0;
}
