#pragma once

#include "platform/Forward.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

// Takes the photo of the capture screen: at the end of the frame the central part of the
// screen is read back, written as "temp.png" in the data folder and shown on `framed`,
// with the shutter sound.
class ScreenshotManager : public platform::Component {
 public:
  platform::Image* framed = nullptr;  // shows the newest photo
  // What the scene does once the photo is shown (open the panel it sits on). Bound here
  // rather than on the camera control: anything opened in the camera's frame would be in
  // the photo.
  platform::Event onPictureShown;

  void takePicture();  // the camera control: starts UploadPNG

 private:
  // Waits for the drawn frame, then reads, writes and shows the photo. A failure to read
  // or write ends it before the photo is shown or the shutter sounds.
  platform::Task UploadPNG();
};
