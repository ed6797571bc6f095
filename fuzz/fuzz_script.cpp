// Harness scripts: any input is either parsed or refused with a ScriptError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/harness/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    platform::parseScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
  } catch (const platform::ScriptError&) {
  }
  return 0;
}
