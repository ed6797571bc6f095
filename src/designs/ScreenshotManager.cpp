/*
 * Turns a press of the camera control into a saved and displayed photo. takePicture only starts a
 * task; the work happens in UploadPNG once the frame has been drawn, and each step there relies on
 * the one before it.
 */
#include "designs/ScreenshotManager.h"

#include "designs/Capture.h"
#include "designs/LookCodes.h"
#include "menus/AudioManager.h"
#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/image/Png.h"
#include "platform/io/DataFolder.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Image.h"

namespace {

const platform::Registration<ScreenshotManager> kScreenshotManager("ScreenshotManager", [](auto& c) {
  c.field("framed", &ScreenshotManager::framed);
  c.field("onPictureShown", &ScreenshotManager::onPictureShown);
  c.op("takePicture", &ScreenshotManager::takePicture);
});

}  // namespace

void ScreenshotManager::takePicture() { startTask("UploadPNG", UploadPNG()); }

platform::Task ScreenshotManager::UploadPNG() {
  co_await platform::endOfFrame();
  platform::Engine& engine = platform::engine();
  platform::FrameDrawer* drawer = engine.drawer();
  if (!drawer) throw platform::PlatformError("takePicture: nothing draws the screen, so there is no photo to take");
  platform::Picture picture = capture::readCapture(*drawer, engine.tree().screenWidth(), engine.tree().screenHeight());
  // Encoding comes before the sprite is built, because the picture is moved into the sprite below
  // and is no longer usable afterwards.
  engine.files().writeAll(capture::kPhotoFile, platform::encodePng(picture, 3, lookCodeText()));
  if (framed) framed->setSprite(platform::Sprite::fromPicture(std::move(picture), {0, 0}, capture::kPhotoFile));
  AudioManager::PlayShutter();
  // Raised last, and also when `framed` is null, so listeners find the file already written.
  onPictureShown.invoke();
}
