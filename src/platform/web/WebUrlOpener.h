#pragma once

#include "platform/host/UrlOpener.h"

namespace platform {

// Opens the address in a new tab of the browser (a "mailto:" address in the mail program
// the browser uses), with no access back to the game's page. The same addresses as on the
// desktop are refused.
class WebUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override;
};

}  // namespace platform
