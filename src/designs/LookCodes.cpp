/*
 * Makes a look code from the current look and puts on the look a code names. Copying runs
 * captureLookCode(), which goes from record to catalogue numbers to text, then sets the clipboard.
 * Pasting strips white space and hands the code to wearCode(), which decodes it, tries it on a
 * scratch record, takes out locked items and only then changes the worn look. Both tell the player
 * the outcome through the notice, except that a paste with nothing left out shows none.
 */
#include "designs/LookCodes.h"

#include <string>

#include "designs/Girl.h"
#include "designs/GirlClass.h"
#include "designs/LookCatalogue.h"
#include "designs/LookCode.h"
#include "designs/LookItems.h"
#include "designs/LookParts.h"
#include "designs/PictureNotice.h"
#include "menus/AudioManager.h"
#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/anim/Animator.h"
#include "platform/host/Clipboard.h"
#include "platform/log/Log.h"
#include "platform/scene/Registration.h"
#include "platform/ui/Text.h"
#include "texts/LocalTexts.h"

namespace {

const platform::Registration<LookCodes> kLookCodes("LookCodes", [](auto& c) {
  c.field("notice", &LookCodes::notice);
  c.field("noticeText", &LookCodes::noticeText);
  c.op("copyLookCode", &LookCodes::copyLookCode);
  c.op("pasteLookCode", &LookCodes::pasteLookCode);
});

// A code is shown in groups of five to be read out or typed; what is pasted may come with
// those spaces or a line break, none of which belong to the code.
std::string grouped(const std::string& code) {
  std::string out;
  for (std::size_t i = 0; i < code.size(); ++i) {
    // For display only; the clipboard gets the code unbroken. 35 characters become seven groups
    // with six spaces, none at either end.
    if (i > 0 && i % 5 == 0) out += ' ';
    out += code[i];
  }
  return out;
}

// Letter case is left as it is, so a code typed in lower case is still refused by decode().
std::string withoutSpaces(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') out += c;
  return out;
}

// The back layer goes with its front: a shoe left out takes its heel with it.
void leaveOut(lookcode::Parts& parts, lookcode::Part part) {
  // The list must already have one number for each part in lookparts, because the loop below
  // writes by those indexes.
  parts[part] = 0;
  const auto& all = lookparts::all();
  for (std::size_t p = 0; p < all.size(); ++p)
    if (all[p].front == part) parts[p] = 0;
}

}  // namespace

std::string captureLookCode() {
  GirlClass::Girl look;
  look.fillWithData();
  std::string unknown;
  const auto parts = LookCatalogue::shipped().numbersOf(look, &unknown);
  if (!parts) throw platform::PlatformError("the " + unknown + " worn has no number in the look catalogue");
  return lookcode::encode(*parts);
}

platform::PngTexts lookCodeText() {
  try {
    // A look without a code gives an empty list instead of an exception, so the caller needs no
    // handling of its own.
    return {{kLookCodeKeyword, captureLookCode()}};
  } catch (const platform::PlatformError& e) {
    platform::debugLog(std::string("The picture carries no look code: ") + e.what());
    return {};
  }
}

void LookCodes::tell(const std::string& text) { picture_notice::open(notice, noticeText, text); }

void LookCodes::copyLookCode() {
  AudioManager::PlayClick();
  try {
    const std::string code = captureLookCode();
    platform::clipboard(platform::engine()).setText(code);
    platform::debugLog("Look code copied: " + code);
    tell(localText("look.code_copied", {{"code", grouped(code)}}));
  } catch (const platform::PlatformError& e) {
    platform::debugLog(std::string("Can't make a look code: ") + e.what());
    tell(localText("look.code_not_made"));
  }
}

void LookCodes::pasteLookCode() {
  AudioManager::PlayClick();
  const std::string code = withoutSpaces(platform::clipboard(platform::engine()).text());
  if (wearCode(code)) return;
  platform::debugLog("pasteLookCode: the clipboard holds no look code (" + std::to_string(code.size()) +
                     " characters)");
  tell(localText("look.code_refused"));
}

bool LookCodes::wearCode(const std::string& code) {
  GirlClass* designs = GirlClass::instance;
  if (!designs) return false;
  const LookCatalogue& catalogue = LookCatalogue::shipped();
  auto parts = lookcode::decode(code, lookparts::count());
  // A scratch record: it proves that every number has an entry, and later supplies the item values
  // for the ownership check.
  GirlClass::Girl look;
  // Everything is checked before anything is put on: a bad code changes nothing.
  if (!parts || !catalogue.fill(look, *parts)) return false;
  // Without this, the loop below would miss the added parts and leaveOut() could write past the
  // end of a shorter list.
  parts->resize(lookparts::count());  // an older code: the parts added since are nothing worn
  int leftOut = 0;
  for (std::size_t p = 0; p < parts->size(); ++p) {
    const auto part = static_cast<lookcode::Part>(p);
    // Parts already at 0 are skipped, so a back layer cleared along with its front earlier in the
    // loop is not counted again: locked shoes and their heel add one to the count, not two.
    if ((*parts)[p] == 0 || !lookitems::isBought(part)) continue;
    if (lookitems::owned(*designs, part, LookCatalogue::valuesOf(look, part))) continue;
    platform::debugLog(std::string("Look code: the ") + LookCatalogue::partName(part) + " is locked; left out");
    leaveOut(*parts, part);
    ++leftOut;
  }
  // This fill cannot fail: each number either passed the trial above or has been set to 0, which
  // has an entry in every part.
  designs->wearLook([&](GirlClass::Girl& record) { catalogue.fill(record, *parts); });
  platform::debugLog("Look code put on: " + code);
  if (leftOut > 0) tell(localText("look.code_locked", {{"count", std::to_string(leftOut)}}));
  return true;
}
