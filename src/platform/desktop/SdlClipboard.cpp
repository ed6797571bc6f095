#include "platform/desktop/SdlClipboard.h"

#include <SDL.h>

#include "platform/log/Log.h"

namespace platform {

std::string SdlClipboard::text() {
  char* held = SDL_GetClipboardText();  // never null; "" when empty or on failure
  std::string text = held ? held : "";
  SDL_free(held);
  return text;
}

void SdlClipboard::setText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) debugLog(std::string("clipboard: ") + SDL_GetError());
}

}  // namespace platform
