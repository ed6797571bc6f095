// Scene text: any input is either built or refused with a SceneError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzEngine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Engine& engine = fuzzing::fuzzEngine();
  try {
    auto roots = engine.loader().buildFromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
  } catch (const platform::SceneError&) {
  }
  platform::log().clearLines();
  return 0;
}
