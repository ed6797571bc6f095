#pragma once

#include <optional>

#include "platform/host/DesktopHost.h"
#include "platform/host/Host.h"
#include "platform/host/SimulatedService.h"

namespace platform {

// The host activity in a browser. The share methods ("ShareToInstagram", "ShareToTwitter":
// picture path, title) hand the picture to the browser's share sheet (the Web Share API)
// where it can share files, else download it as "<title> <service>.png"; a missing picture or
// wrong arguments throw PlatformError. The content service is the desktop's simulated one
// (the same data file), so the game is answered as on the desktop; every other method is
// only logged.
class WebHost : public Host {
 public:
  explicit WebHost(std::optional<SimulatedService> service);
  void call(const std::string& method, const std::vector<std::string>& args) override;
  void connect(Engine& engine) override;

 private:
  DesktopHost desktop_;  // the simulated service and the log of other calls
};

}  // namespace platform
