#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {

// A web address set in the scene that a button opens in the system browser, through the
// engine's URL opener (which takes only http, https and mailto addresses).
class WebLink : public Component {
 public:
  std::string url;

  void Open();  // NOLINT(readability-identifier-naming): scenes bind it as "WebLink.Open"
};

}  // namespace platform
