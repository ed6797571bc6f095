/*
 * Hands an address that passes urlAccepted to the browser; true means it was handed over, not that
 * a tab opened.
 */
#include "platform/web/WebUrlOpener.h"

#include <emscripten/emscripten.h>

EM_JS(void, mirelleOpenUrl, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

namespace platform {

bool WebUrlOpener::open(const std::string& url) {
  if (!urlAccepted(url)) return false;
  mirelleOpenUrl(url.c_str());
  return true;
}

}  // namespace platform
