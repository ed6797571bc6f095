#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/text/Font.h"

namespace platform {

// The game's fonts by name, from the content build's fonts/fonts.json
// ({"regular": [files], "fallback": [files], "korean": [files]}, files in fallback order; a
// name is a file beside the list, an absolute path a font package's own file).
// Without a content build the system's DejaVu and Noto fonts stand in. Every font ends with
// the faces of "fallback", so a character its own faces lack still shows. Thread-safe.
class FontLibrary {
 public:
  explicit FontLibrary(std::filesystem::path fontsFolder);
  static FontLibrary& global();  // MIRELLE_CONTENT (environment) or the build's content folder

  std::optional<Font> find(const std::string& name);
  Font get(const std::string& name);         // throws PlatformError naming the font
  Font regular() { return get("regular"); }  // the font of texts that name none

 private:
  void read();

  std::filesystem::path folder_;
  std::mutex mutex_;
  bool read_ = false;
  std::map<std::string, Font> fonts_;
};

}  // namespace platform
