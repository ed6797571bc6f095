/*
 * Lets a scene set an address and bind an operation that hands it to the engine's URL opener.
 */
#include "platform/ui/WebLink.h"

#include "platform/Engine.h"
#include "platform/host/UrlOpener.h"
#include "platform/scene/Registration.h"

namespace platform {

namespace {
const Registration<WebLink> kWebLink("WebLink", [](auto& c) {
  c.field("url", &WebLink::url);
  c.op("Open", &WebLink::Open);
});
}  // namespace

void WebLink::Open() { engine().urls().open(url); }

}  // namespace platform
