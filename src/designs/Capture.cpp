#include "designs/Capture.h"

#include "platform/Engine.h"

namespace capture {

// The products are taken in single precision and truncated, as the phone builds do, so
// every screen size gives the same rectangle there and here.
Rect captureRect(int screenWidth, int screenHeight) {
  const int w = static_cast<int>(static_cast<float>(screenWidth) * 0.7f);
  const int h = static_cast<int>(static_cast<float>(screenHeight) * 0.78f);
  const int slackX = screenWidth - w;
  const int slackY = screenHeight - h;
  return {slackX / 2, static_cast<int>(slackY / 1.5), w, h};
}

platform::Picture readCapture(platform::FrameDrawer& drawer, int screenWidth, int screenHeight) {
  const Rect r = captureRect(screenWidth, screenHeight);
  platform::Picture picture = drawer.readPixels(r.x, r.y, r.width, r.height);
  for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
  return picture;
}

}  // namespace capture
