#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designs/GirlClass.h"
#include "designs/LookCode.h"

// The numbers of the items a look code names. Each part of a look (designs/LookParts) has its
// own list of the design record values (a sprite, or sprite and colour pairs) of the items it can show;
// an entry's number is given in the catalogue file and never changes, so a code made today
// still names the same items when items are added later. 0 is "nothing worn".
class LookCatalogue {
 public:
  using Values = std::vector<std::string>;

  // Lines "<part> <number> <value>...", numbered 1 to 255, values as the design record
  // holds them; "#" starts a comment. A bad line throws PlatformError with `source`, its
  // line number and what is wrong.
  static LookCatalogue parse(std::string_view text, const std::string& source);
  // The catalogue the game ships ("looks/items"), read once.
  static const LookCatalogue& shipped();

  static const std::string& partName(lookcode::Part part);  // the catalogue's word for it
  static int valueCount(lookcode::Part part);               // the record values one entry holds

  // The record's values of a part, as the record holds them.
  static Values valuesOf(const GirlClass::Girl& record, lookcode::Part part);
  // The numbers of the record's items; nullopt when an item is in no list, with the part
  // named in `unknown`. A clear sprite is number 0, whatever its colour.
  std::optional<lookcode::Parts> numbersOf(const GirlClass::Girl& record, std::string* unknown = nullptr) const;
  // Writes the items of `parts` into the record's entries; false (the record untouched)
  // when a number names no entry.
  bool fill(GirlClass::Girl& record, const lookcode::Parts& parts) const;

  // The entry a number names in a part; nullopt for a number with none. 0 is the clear
  // picture with white tints.
  std::optional<Values> entry(lookcode::Part part, int number) const;
  int find(lookcode::Part part, const Values& values) const;  // its number, -1 when absent

 private:
  std::vector<std::vector<std::optional<Values>>> entries_;  // [part][number]
};
