/*
 * Builds one warning line for a failed component call, in the form "Exception in Door.open on
 * 'Hall/Door': reason".
 */
#include "platform/scene/Guard.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/scene/Node.h"

namespace platform {

void reportFailure(const Component& component, std::string_view call, std::string_view what) {
  std::string line = "Exception in ";
  line += component.className();
  line += ".";
  line += call;
  line += " on '" + component.node().path() + "': ";
  line += what;
  warningLog(line);
}

}  // namespace platform
