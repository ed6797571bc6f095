// What makes a last design worth continuing (the design controller's checks before it writes
// or offers one).
#include <algorithm>

#include "designs/Girl.h"
#include "designs/GirlClass.h"
#include "editor/Categories.h"

namespace {

constexpr const char* kClear = "clear_texture";
constexpr const char* kWhite = "FFFFFFFF";

// No category is worn: every front and back part shows the clear picture.
bool nothingWorn(const GirlClass::Girl& record) {
  return std::all_of(categories::all().begin(), categories::all().end(), [&](const categories::Category& c) {
    if (c.phase != categories::Phase::dressUp) return true;
    const auto worn = record.valuesOf(c.record.entries, c.record.colorEntries);
    return worn.sprite == kClear && (!c.hasBack() || worn.backSprite == kClear);
  });
}

}  // namespace

bool GirlClass::hasBody(const Girl& record) { return !record.girl[0].empty() && record.girl[0] != kClear; }

bool GirlClass::isFreshStart(const Girl& record, const FreshLook& fresh) {
  return record.girl[0] == fresh.body && record.hands[0] == fresh.hands && record.makeup[0] == fresh.makeUp &&
         record.hair[0] == fresh.hair && record.hairColor[0] == kWhite && nothingWorn(record);
}

bool GirlClass::worthContinuing(const Girl& record, const FreshLook& fresh) {
  return hasBody(record) && !isFreshStart(record, fresh);
}
