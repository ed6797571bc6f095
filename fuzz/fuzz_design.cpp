// The design record: any file in the data folder is either read or refused with a PlatformError.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "FuzzEngine.h"
#include "designs/Girl.h"
#include "designs/GirlClass.h"
#include "platform/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::fuzzEngine();
  std::ofstream(fuzzing::fuzzFolder() / "fuzz.xml", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    GirlClass::Girl girl;
    girl.Load("fuzz.xml");
  } catch (const platform::PlatformError&) {
  }
  return 0;
}
