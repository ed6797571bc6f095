#pragma once

#include "platform/scene/Component.h"

namespace platform {

// Clips the drawing of its node and everything below it to the node's rectangle, so a
// scrolled content shows only inside its viewport. Masks nest: the clip is the overlap.
// Taps are not clipped: keep controls that scroll out of view inside the mask's rectangle.
class RectMask : public Component {};

}  // namespace platform
