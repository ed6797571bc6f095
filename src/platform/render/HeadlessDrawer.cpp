/*
 * Hands the concrete renderer back as a FrameDrawer, keeping SDL out of the header.
 */
#include "platform/render/HeadlessDrawer.h"

#include "platform/render/SdlRenderer.h"

namespace platform {

std::unique_ptr<FrameDrawer> makeHeadlessDrawer(int width, int height) { return makeHeadlessRenderer(width, height); }

}  // namespace platform
