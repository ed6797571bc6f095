/*
 * Turns the capture stage into a PNG in the pictures folder and tells the player how it went.
 * exportLook checks what it needs, draws the stage offscreen with sides from pictureSide, and
 * stores the encoded picture with its look code as PNG text. A PlatformError from any of these
 * steps goes to one handler, which logs it and opens the same notice with the failure text.
 */
#include "designs/LookExport.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "designs/LookCodes.h"
#include "designs/PictureNotice.h"
#include "menus/AudioManager.h"
#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/anim/Animator.h"
#include "platform/image/Png.h"
#include "platform/io/PicturesFolder.h"
#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Registration.h"
#include "platform/time/Clock.h"
#include "platform/ui/Text.h"
#include "texts/LocalTexts.h"

namespace {

const platform::Registration<LookExport> kLookExport("LookExport", [](auto& c) {
  c.field("stage", &LookExport::stage);
  c.field("scale", &LookExport::scale);
  c.field("notice", &LookExport::notice);
  c.field("noticeText", &LookExport::noticeText);
  c.op("exportLook", &LookExport::exportLook);
});

// The picture's side: the stage's side in layout units (independent of the screen) times the scale.
int pictureSide(float pixels, float canvasScale, float scale) {
  // A stage 540 screen pixels wide at canvas scale 1.5 is 360 layout units, so scale 2 gives 720
  // picture pixels.
  const long side = std::lround(pixels / canvasScale * scale);
  // Checked while still a long, before the narrowing to int; a side that rounds to 0 is refused
  // too.
  if (side < 1 || side > 8192)
    throw platform::PlatformError("LookExport: a picture side of " + std::to_string(side) +
                                  " pixels is out of range (1-8192); check the stage and the scale");
  return static_cast<int>(side);
}

}  // namespace

void LookExport::exportLook() {
  AudioManager::PlayClick();
  platform::Engine& engine = platform::engine();
  try {
    if (!stage) throw platform::PlatformError("LookExport: no stage is set");
    platform::FrameDrawer* drawer = engine.drawer();
    if (!drawer) throw platform::PlatformError("nothing draws here, so the look cannot be drawn");
    // Looked up before the drawing, so a device without the folder fails before any picture is
    // made.
    const auto* folder = engine.find<platform::PicturesFolder>();
    if (!folder) throw platform::PlatformError("this device has no pictures folder");
    const platform::Rect frame = stage->worldRect();
    const float canvasScale = engine.tree().canvasScale();
    const platform::Picture picture = drawer->drawSubtree(*stage, pictureSide(frame.width, canvasScale, scale),
                                                          pictureSide(frame.height, canvasScale, scale));
    const auto path = folder->keep(kTitle, engine.clock().now(), platform::encodePng(picture, 3, lookCodeText()));
    // Set only once keep has returned, so a failed export leaves the path of the last good one.
    lastPicture_ = path.string();
    platform::debugLog("The look is exported to " + lastPicture_);
    picture_notice::open(notice, noticeText, picture_notice::whereText(path));
  } catch (const platform::PlatformError& e) {
    platform::debugLog(std::string("Can't export the look: ") + e.what());
    picture_notice::open(notice, noticeText, localText("notice.export_failed"));
  }
}

void LookExport::dumpState(nlohmann::json& out) const { out["lastPicture"] = lastPicture_; }
