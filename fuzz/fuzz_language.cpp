// Language files: any text is either read into the menu texts or refused with a PlatformError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzEngine.h"
#include "platform/Error.h"
#include "texts/LanguageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::fuzzEngine();
  try {
    readLanguageTexts(std::string_view(reinterpret_cast<const char*>(data), size), "XML/Language/Language_fuzz");
  } catch (const platform::PlatformError&) {
  }
  return 0;
}
