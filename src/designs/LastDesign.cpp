/*
 * Decides whether a design record is worth offering again, by comparing it with the clear picture
 * and with the sprite names of a fresh look that the caller supplies. The checks only read the
 * record, and they build on each other: the final verdict needs a body and a look that is not a
 * fresh start.
 */
#include "designs/LastDesign.h"

#include <algorithm>
#include <array>

#include "designs/Girl.h"

namespace lastdesign {

namespace {

constexpr const char* kClear = "clear_texture";
constexpr const char* kWhite = "FFFFFFFF";

using Entries = GirlClass::Girl::Entries GirlClass::Girl::*;

// The garment groups (sprite at 0) and the back layers (sprite at 4) of the record.
constexpr std::array<Entries, 12> kGarments = {
    &GirlClass::Girl::earings,    &GirlClass::Girl::bracelets, &GirlClass::Girl::dresses,  &GirlClass::Girl::belts,
    &GirlClass::Girl::tshirt,     &GirlClass::Girl::bottom,    &GirlClass::Girl::shoes,    &GirlClass::Girl::purses,
    &GirlClass::Girl::hairaccess, &GirlClass::Girl::glasses,   &GirlClass::Girl::necklace, &GirlClass::Girl::veil,
};
constexpr std::array<Entries, 2> kBacks = {&GirlClass::Girl::shoes, &GirlClass::Girl::veil};

// The clear picture must be there by name: an empty string at index 0 of a garment, or at index 4
// of shoes or veil, counts as worn.
bool nothingWorn(const GirlClass::Girl& record) {
  return std::all_of(kGarments.begin(), kGarments.end(), [&](Entries e) { return (record.*e)[0] == kClear; }) &&
         std::all_of(kBacks.begin(), kBacks.end(), [&](Entries e) { return (record.*e)[4] == kClear; });
}

}  // namespace

bool hasBody(const GirlClass::Girl& record) { return !record.girl[0].empty() && record.girl[0] != kClear; }

// One difference is enough to make the look the player's own. The hair tint is compared as text,
// so "ffffffff" would already differ from "FFFFFFFF".
bool isFreshStart(const GirlClass::Girl& record, const FreshLook& fresh) {
  return record.girl[0] == fresh.body && record.hands[0] == fresh.hands && record.makeup[0] == fresh.makeUp &&
         record.hair[0] == fresh.hair && record.hairColor[0] == kWhite && nothingWorn(record);
}

bool worthContinuing(const GirlClass::Girl& record, const FreshLook& fresh) {
  return hasBody(record) && !isFreshStart(record, fresh);
}

}  // namespace lastdesign
