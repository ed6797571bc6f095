/*
 * Reads a PNG's texts and sorts the result into a valid look code or a reason for refusal.
 */
#include "designs/PictureLookCode.h"

#include "designs/LookCode.h"
#include "designs/LookCodes.h"
#include "designs/LookParts.h"
#include "platform/Error.h"
#include "platform/image/Png.h"

namespace picturelook {

Found lookCodeOf(std::span<const std::uint8_t> bytes) {
  platform::PngTexts texts;
  int damaged = 0;
  try {
    texts = platform::readPngTexts(bytes, &damaged);
  } catch (const platform::PlatformError& e) {
    return {"", Refusal::notOpened, e.what()};
  }
  for (const auto& [keyword, text] : texts) {
    if (keyword != kLookCodeKeyword) continue;
    // The first text with the keyword decides; a later one is not tried.
    if (!lookcode::decode(text, lookparts::count()))
      return {"", Refusal::damaged, "its look code text is no look code"};
    return {text, Refusal::none, ""};
  }
  // Without a keyword match, a damaged chunk may have held the code, so this comes before noLook.
  if (damaged > 0) return {"", Refusal::damaged, std::to_string(damaged) + " damaged text chunks"};
  return {"", Refusal::noLook, "no look code text"};
}

}  // namespace picturelook
