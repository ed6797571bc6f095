/*
 * Keeps a small PNG of a stage in the data folder and shows it again later. write and show share
 * only the file name, and both log a PlatformError instead of passing it on.
 */
#include "designs/LookPicture.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/image/Png.h"
#include "platform/io/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace lookpicture {

void write(const platform::Node& stage, const std::string& file) {
  platform::Engine& engine = platform::engine();
  try {
    platform::FrameDrawer* drawer = engine.drawer();
    if (!drawer) throw platform::PlatformError("nothing draws here");
    const platform::Rect frame = stage.worldRect();
    // Checked before the division by the height below.
    if (frame.width <= 0 || frame.height <= 0) throw platform::PlatformError("the stage has no size");
    // A stage of 300 by 600 gives 480 * 300 / 600 = 240 pixels; the clamp keeps a very narrow or
    // wide stage between 1 and 1920.
    const int width = std::clamp(static_cast<int>(std::lround(kHeight * frame.width / frame.height)), 1, 4 * kHeight);
    engine.files().writeAll(file, platform::encodePng(drawer->drawSubtree(stage, width, kHeight)));
  } catch (const platform::PlatformError& e) {
    platform::debugLog("No picture of the look in " + file + ": " + e.what());
    engine.files().remove(file);  // an older look's picture would show the wrong girl
  }
}

void show(platform::Image& image, const std::string& file) {
  const platform::DataFolder& files = platform::engine().files();
  try {
    if (files.exists(file)) {
      image.setSprite(platform::Sprite::fromPicture(platform::decodePng(files.readAll(file)), {0, 0}, file));
      return;
    }
  } catch (const platform::PlatformError& e) {
    platform::debugLog("The look's picture " + file + " cannot be shown: " + e.what());
  }
  // Reached by a missing file and by a failed decode, so the image does not keep an earlier
  // sprite.
  image.setSprite({});
}

}  // namespace lookpicture
