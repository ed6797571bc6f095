#include "platform/web/WebFileChooser.h"

#include <emscripten/emscripten.h>

#include <string_view>

#include "platform/Engine.h"
#include "platform/io/OpenedFiles.h"
#include "platform/log/Log.h"

EM_JS(void, mirelleChoosePicture, (), { Module.mirelleChoosePicture(); });

namespace platform {

void WebFileChooser::choose() { mirelleChoosePicture(); }

}  // namespace platform

extern "C" {

// The page's report: a picked or dropped file has been written at `path`. Only the page's
// own folder is taken.
EMSCRIPTEN_KEEPALIVE void mirelle_web_opened(const char* path) {
  const std::string_view written(path ? path : "");
  platform::Engine* engine = platform::Engine::current();
  if (!engine || !written.starts_with(platform::kWebOpenedFolder) || written.find("..") != std::string_view::npos) {
    platform::debugLog("Opened file refused: not the page's own");
    return;
  }
  platform::openedFiles(*engine).add(std::string(written));
}
}
