/*
 * Answers the game's host calls on a desktop. call() sorts them three ways: share methods copy a
 * picture into the pictures folder, methods the simulated service handles go to serve(), and the
 * rest are only logged. connect() must come before any served call, because serve() replies
 * through the engine stored there. The free functions find the pictures folder and load the
 * service, the two things the constructor is given.
 */
#include "platform/host/DesktopHost.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <system_error>

#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/host/HostCallbacks.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PackedFolders.h"
#include "platform/io/PicturesFolder.h"
#include "platform/io/UserFolders.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace platform {

namespace {

constexpr std::string_view kSharePrefix = "ShareTo";

// Matches whole names, not the prefix, so another method starting with "ShareTo" goes to the
// service or the log.
bool isShareMethod(const std::string& method) { return method == "ShareToInstagram" || method == "ShareToTwitter"; }

std::string joined(const std::vector<std::string>& args) {
  std::string out;
  // Arguments a and b come out as "a", "b"; an empty list gives an empty string.
  for (const auto& arg : args) out += (out.empty() ? "\"" : ", \"") + arg + "\"";
  return out;
}

// Reads XDG_PICTURES_DIR="$HOME/..." from the user-dirs file, where the variable is set.
std::optional<std::filesystem::path> xdgPicturesDir(const std::filesystem::path& userDirs, const std::string& home) {
  // A file that does not open makes the first getline fail, so it counts as having no setting.
  std::ifstream in(userDirs);
  std::string line;
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  while (std::getline(in, line)) {
    if (!line.starts_with(kKey)) continue;
    std::string value = line.substr(kKey.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.starts_with("$HOME")) {
      // The setting cannot be resolved without a home, so the caller falls back to its own
      // default.
      if (home.empty()) return std::nullopt;
      // Drops the five characters of $HOME: with home /home/u, "$HOME/Pics" becomes /home/u/Pics.
      value = home + value.substr(5);
    }
    // The first absolute value wins; a relative or empty one is passed over and reading goes on.
    if (!value.empty() && value.front() == '/') return value;
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path resolvePicturesFolder(const std::filesystem::path& dataFolder) {
  const auto home = userFolder("HOME");
  if (auto config = xdgFolder("XDG_CONFIG_HOME", ".config"))
    if (auto pictures = xdgPicturesDir(*config / "user-dirs.dirs", home ? home->string() : "")) return *pictures;
  return home ? *home / "Pictures" : dataFolder / "Pictures";
}

std::optional<SimulatedService> loadDesktopService() {
  try {
    return SimulatedService::load(assetsFolder() / "host" / "content_service.json");
  } catch (const PlatformError& e) {
    // A missing service does not stop the run: DesktopHost accepts none and logs the calls
    // instead.
    debugLog(std::string("No simulated content service: ") + e.what());
    return std::nullopt;
  }
}

// An empty `now` is replaced by the system clock here, so share() can call now_ without testing
// it.
DesktopHost::DesktopHost(std::filesystem::path picturesFolder, std::optional<SimulatedService> service, Now now)
    : picturesFolder_(std::move(picturesFolder)),
      service_(std::move(service)),
      now_(now ? std::move(now) : [] { return SystemClock().now(); }) {}

void DesktopHost::connect(Engine& engine) {
  engine_ = &engine;
  if (!service_) return;
  // Start callbacks are queued, not run here; they wait until the frame loop drains them.
  for (auto& callback : service_->atStart()) engine.hostCallbacks().post(std::move(callback));
}

// Callers must have checked service_ and handles() first, as service_ is dereferenced without a
// test.
void DesktopHost::serve(const std::string& method, const std::vector<std::string>& args) {
  debugLog("Host call " + method + "(" + joined(args) + ")");
  if (!engine_) throw PlatformError("the desktop host is not connected to an engine");
  // Replies use the engine's clock, whereas shared copies are named by now_, so the two can differ
  // under a manual clock.
  auto reply = service_->answer(method, args, engine_->clock().now());
  if (reply.shows) debugLog("The content service would show " + *reply.shows + " (nothing is shown on the desktop)");
  if (reply.callback) engine_->hostCallbacks().post(*reply.callback);
  if (reply.exitApp) {
    debugLog("The host finishes the app");
    engine_->requestExit();
  }
}

void DesktopHost::call(const std::string& method, const std::vector<std::string>& args) {
  if (isShareMethod(method)) {
    // share() comes first because it throws unless there are exactly two arguments, which makes
    // args[0] and args[1] valid below.
    const std::filesystem::path copy = share(method, args);
    debugLog(method + ": copied " + args[0] + " to " + copy.string());
    // A service that answers shares is told where the copy went, as the call's {2}.
    if (service_ && service_->handles(method)) serve(method, {args[0], args[1], copy.string()});
    return;
  }
  if (service_ && service_->handles(method)) return serve(method, args);
  debugLog("Host call " + method + "(" + joined(args) + "): no host activity on the desktop, nothing done");
}

// Copies under "<title> <service> <date time>.png"; a second share in the same second adds
// " 2", " 3"... Never overwrites. The copy is the user's to share: it is readable as the
// umask allows, not private like the photo in the data folder.
std::filesystem::path DesktopHost::share(const std::string& method, const std::vector<std::string>& args) const {
  if (args.size() != 2) {
    throw PlatformError(method + " needs 2 arguments (picture path, title), got " + std::to_string(args.size()));
  }
  const std::filesystem::path picture = args[0];
  std::error_code error;
  // The error_code form does not throw, so a path that cannot be examined gets the same "no
  // picture" message.
  if (!std::filesystem::is_regular_file(picture, error)) {
    throw PlatformError(method + ": no picture at " + picture.string() + " to share; take a picture first");
  }
  // Opened on the picture's own folder, so that the file can be read by its plain name.
  const DataFolder source(picture.parent_path());
  // Title "Trip" with ShareToTwitter is passed on as "Trip Twitter", the method name less its
  // prefix.
  return PicturesFolder(picturesFolder_)
      .keep(args[1] + " " + method.substr(kSharePrefix.size()), now_(), source.readAll(picture.filename().string()));
}

}  // namespace platform
