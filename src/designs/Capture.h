#pragma once

#include "platform/Forward.h"
#include "platform/image/Picture.h"

// The photo of the capture screen: its central part, 0.7 of the screen's width and 0.78 of
// its height, centred horizontally with a bottom margin about twice the top one.
namespace capture {

inline constexpr const char* kPhotoFile = "temp.png";  // the newest photo, in the data folder

// A rectangle of screen pixels counted from the lower-left corner.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

Rect captureRect(int screenWidth, int screenHeight);  // 1080x1920 gives 756x1497 from (162, 282)
// The rectangle read back from the last drawn frame, every pixel opaque (the photo has
// no alpha channel).
platform::Picture readCapture(platform::FrameDrawer& drawer, int screenWidth, int screenHeight);

}  // namespace capture
