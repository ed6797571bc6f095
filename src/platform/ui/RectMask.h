#pragma once

#include "platform/scene/Component.h"

namespace platform {

// Clips the drawing of its node and everything below it to the node's rectangle, so a
// scrolled content shows only inside its viewport. Masks nest: the clip is the overlap.
// Taps are clipped alike: what is scrolled out of view cannot be tapped there.
class RectMask : public Component {};

}  // namespace platform
