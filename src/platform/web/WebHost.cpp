/*
 * Sends the two share methods to the page's script and passes other calls, and the engine
 * connection, to the desktop host it wraps. A share has its argument count checked first, then its
 * picture, so the page is only asked to share a file that was found.
 */
#include "platform/web/WebHost.h"

#include <emscripten/emscripten.h>

#include <filesystem>
#include <system_error>

#include "platform/Error.h"
#include "platform/io/FileNames.h"
#include "platform/log/Log.h"
#include "platform/web/BrowserLoop.h"

EM_JS(void, mirelleShare, (const char* path, const char* name, const char* title),
      { Module.mirelleShareFile(UTF8ToString(path), UTF8ToString(name), UTF8ToString(title)); });

namespace platform {

namespace {

constexpr std::string_view kSharePrefix = "ShareTo";

bool isShareMethod(const std::string& method) { return method == "ShareToInstagram" || method == "ShareToTwitter"; }

}  // namespace

WebHost::WebHost(std::optional<SimulatedService> service) : desktop_(kBrowserPicturesFolder, std::move(service)) {}

void WebHost::connect(Engine& engine) { desktop_.connect(engine); }

void WebHost::call(const std::string& method, const std::vector<std::string>& args) {
  if (!isShareMethod(method)) return desktop_.call(method, args);
  if (args.size() != 2) {
    throw PlatformError(method + " needs 2 arguments (picture path, title), got " + std::to_string(args.size()));
  }
  // With the error code a failed lookup does not throw filesystem_error; it counts as no picture.
  std::error_code error;
  if (!std::filesystem::is_regular_file(args[0], error)) {
    throw PlatformError(method + ": no picture at " + args[0] + " to share; take a picture first");
  }
  // Title "My Room" with ShareToTwitter: dropping the 7 characters of the prefix leaves "Twitter",
  // so fileNameSafe gets "My Room Twitter".
  const std::string name = fileNameSafe(args[1] + " " + method.substr(kSharePrefix.size())) + ".png";
  mirelleShare(args[0].c_str(), name.c_str(), args[1].c_str());
  debugLog(method + ": " + args[0] + " handed to the browser as " + name);
}

}  // namespace platform
