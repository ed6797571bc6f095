// The window's settings file: any bytes give settings (the bad values logged and left at
// their defaults); nothing throws, however deep or large the values.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "FuzzEngine.h"
#include "platform/desktop/DesktopSettings.h"
#include "platform/log/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file = fuzzing::fuzzFolder() / "settings.json";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  platform::log().setEcho(false);
  platform::loadSettings(file);
  platform::log().clearLines();
  return 0;
}
