#pragma once

#include "platform/host/FileChooser.h"

namespace platform {

// The browser's file input (open-picture.js): a picked file, or one dropped on the canvas,
// is written to kWebOpenedFolder under a name of the page's own and handed to the opened files.
class WebFileChooser : public FileChooser {
 public:
  void choose() override;
};

inline constexpr const char* kWebOpenedFolder = "/opened/";

}  // namespace platform
