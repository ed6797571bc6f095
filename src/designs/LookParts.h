#pragma once

#include <string>
#include <string_view>
#include <vector>

// The parts of a look as a look code and the look catalogue hold them, made from the body
// and category rows: format "1"'s parts in code order, then one for each category the table
// gained since (and its back part), in table order, named by its record entries. A part's
// record values, items and price all follow from its row.
namespace lookparts {

struct Value {  // one design record value: the entries named `entries`, at `index`
  std::string_view entries;
  std::size_t index;
};

struct LookPart {
  std::string name;           // the catalogue's word for it ("dresses", "shoes_back")
  std::vector<Value> values;  // what one catalogue entry holds: a sprite, or sprite and colour pairs
  std::string_view items;     // GirlClass's field of the items it shows: the stem, then "ScrollContent"
  bool bought;                // its items are sold (not the body, the hands or a back part)
  int front = -1;             // a back part: the place of the front it goes with
};

const std::vector<LookPart>& all();  // in code order; made again when the category table changes
std::size_t count();                 // all().size()

}  // namespace lookparts
