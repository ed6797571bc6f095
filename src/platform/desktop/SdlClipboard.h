#pragma once

#include "platform/host/Clipboard.h"

namespace platform {

// The system clipboard, through SDL (the video subsystem must be up).
class SdlClipboard : public Clipboard {
 public:
  std::string text() override;
  void setText(const std::string& text) override;
};

}  // namespace platform
