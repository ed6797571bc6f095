#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/host/Host.h"
#include "platform/host/SimulatedService.h"
#include "platform/time/DateTime.h"

namespace platform {

// The desktop stand-in for the host activity. The share methods ("ShareToInstagram",
// "ShareToTwitter", arguments: picture path, title) copy the picture into the pictures
// folder as "<title> <service> <yyyy-MM-dd HH.mm.ss>.png" (never over an existing file) and
// log where, with no shell or other program involved, then let the simulated service answer
// them with the copy's path as a third argument; a missing picture or wrong arguments
// throw PlatformError. The methods of the simulated service, when there is one, are
// answered by it: its callbacks reach the game in the next frame, what it would show is
// logged, and when it says so the app finishes. Every other method is only logged.
class DesktopHost : public Host {
 public:
  using Now = std::function<DateTime()>;
  // `picturesFolder` e.g. resolvePicturesFolder(); `now`: the time the shared copies are
  // named by (the machine's local time by default).
  explicit DesktopHost(std::filesystem::path picturesFolder, std::optional<SimulatedService> service = std::nullopt,
                       Now now = {});
  void call(const std::string& method, const std::vector<std::string>& args) override;
  void connect(Engine& engine) override;  // the service comes up: its start callbacks are posted

 private:
  std::filesystem::path share(const std::string& method, const std::vector<std::string>& args) const;
  void serve(const std::string& method, const std::vector<std::string>& args);

  std::filesystem::path picturesFolder_;
  std::optional<SimulatedService> service_;
  Now now_;
  Engine* engine_ = nullptr;
};

// The simulated content service of a desktop run: assets/host/content_service.json.
// Logs why and returns none when the file is missing or wrong.
std::optional<SimulatedService> loadDesktopService();

// The user's pictures folder, as `xdg-user-dir PICTURES` gives it: XDG_PICTURES_DIR from
// ~/.config/user-dirs.dirs (or $XDG_CONFIG_HOME/user-dirs.dirs), read directly rather than
// by running that script, else $HOME/Pictures; without a home folder (HOME unset or
// relative), the data folder's "Pictures".
std::filesystem::path resolvePicturesFolder(const std::filesystem::path& dataFolder);

}  // namespace platform
