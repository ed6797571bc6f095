// PNG decoding: any input is either decoded or refused with a PlatformError.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Error.h"
#include "platform/image/Png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    platform::decodePng(std::span<const std::uint8_t>(data, size));
  } catch (const platform::PlatformError&) {
  }
  return 0;
}
