#pragma once

#include <filesystem>

#include "platform/host/Host.h"

namespace platform {

// The desktop stand-in for the host activity. The share methods ("ShareToInstagram",
// "ShareToTwitter", arguments: picture path, title) copy the picture into
// <pictures>/Mirelle 2D under a new name and log it; a missing picture or wrong arguments
// throw PlatformError. Every other method (the content service's) is only logged.
class DesktopHost : public Host {
 public:
  explicit DesktopHost(std::filesystem::path picturesFolder);  // e.g. resolvePicturesFolder()
  void call(const std::string& method, const std::vector<std::string>& args) override;

 private:
  std::filesystem::path share(const std::string& method, const std::vector<std::string>& args) const;

  std::filesystem::path sharedFolder_;
};

// The user's pictures folder: XDG_PICTURES_DIR from ~/.config/user-dirs.dirs (or
// $XDG_CONFIG_HOME/user-dirs.dirs), else $HOME/Pictures.
std::filesystem::path resolvePicturesFolder();

}  // namespace platform
