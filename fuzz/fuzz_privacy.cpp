// The privacy policy: any text is either gathered into the panel's texts or refused with a PlatformError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzEngine.h"
#include "platform/Error.h"
#include "texts/PrivacyPolicyFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::fuzzEngine();
  PrivacyPolicyTexts texts;
  try {
    readPrivacyPolicy(std::string_view(reinterpret_cast<const char*>(data), size), "privacy_policy", texts);
  } catch (const platform::PlatformError&) {
  }
  return 0;
}
