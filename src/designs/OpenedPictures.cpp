/*
 * Takes waiting picture files one at a time, reads the look code out of each and has LookCodes put
 * it on. Every way to fail ends as a Refusal, which picks the player's message, while the reason
 * goes to the log.
 */
#include "designs/OpenedPictures.h"

#include "designs/LookCodes.h"
#include "designs/PictureLookCode.h"
#include "editor/ScreenAtRest.h"
#include "menus/Menu.h"
#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/io/OpenedFiles.h"
#include "platform/log/Log.h"
#include "platform/scene/Registration.h"
#include "texts/LocalTexts.h"

namespace {

const platform::Registration<OpenedPictures> kOpenedPictures("OpenedPictures", [](auto& c) {
  c.field("codes", &OpenedPictures::codes);
  c.field("screens", &OpenedPictures::screens);
});

std::string message(picturelook::Refusal refusal) {
  switch (refusal) {
    case picturelook::Refusal::noLook:
      return localText("picture.no_look");
    case picturelook::Refusal::damaged:
      return localText("picture.look_damaged");
    default:
      return localText("picture.not_opened");
  }
}

// An unreadable file becomes a notOpened refusal here, so update handles it like a refused
// picture.
picturelook::Found readPicture(const std::filesystem::path& file) {
  try {
    return picturelook::lookCodeOf(platform::readOutsideFile(file, picturelook::kMaxBytes));
  } catch (const platform::PlatformError& e) {
    return {"", picturelook::Refusal::notOpened, e.what()};
  }
}

}  // namespace

void OpenedPictures::update() {
  platform::OpenedFiles& waiting = platform::openedFiles(platform::engine());
  // Until all of this holds, the file stays in the queue and is tried again at the next update.
  if (!codes || waiting.empty() || !screenAtRest(screens)) return;
  // Taken before it is read, so a refused file is not tried again; one file goes per update.
  const std::filesystem::path file = *waiting.take();
  picturelook::Found found = readPicture(file);
  // wearCode runs only on a code that was found; its false changed nothing and told nothing, so
  // the refusal below does the telling.
  if (found.refusal == picturelook::Refusal::none && !codes->wearCode(found.code))
    found = {"", picturelook::Refusal::damaged, "its look names items this game does not have"};
  if (found.refusal == picturelook::Refusal::none) {
    platform::debugLog("Opened picture " + file.string() + ": its look is on");
    return;
  }
  platform::debugLog("Opened picture " + file.string() + " refused: " + found.reason);
  codes->tell(message(found.refusal));
}
