/*
 * Turns a design record into item numbers and back through a table read from text. parse() fills
 * the table by part and number, and shipped() keeps the one made from the game's resource. Towards
 * numbers, numbersOf() takes each part's strings with valuesOf() and looks them up with find(); on
 * the way back, fill() gets them from entry() and writes them to the places lookparts names.
 * Number 0 is not stored in the table: find() and entry() answer it themselves.
 */
#include "designs/LookCatalogue.h"

#include <array>
#include <sstream>

#include "designs/Girl.h"
#include "designs/LookParts.h"
#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/io/Resources.h"

namespace {

using Girl = GirlClass::Girl;
using lookcode::Part;

constexpr std::string_view kClear = "clear_texture";
constexpr std::string_view kWhite = "FFFFFFFF";
constexpr std::size_t kNumbers = 256;

// A colour after a clear sprite is whatever the layer held before: it says nothing.
bool sameLook(const LookCatalogue::Values& a, const LookCatalogue::Values& b) {
  if (a.size() != b.size()) return false;
  // Values alternate sprite and colour, so an odd index is the colour of the sprite before it.
  // With the clear sprite at index 2, index 3 may differ and the looks still match.
  for (std::size_t i = 0; i < a.size(); ++i) {
    const bool colourOfClear = i % 2 == 1 && a[i - 1] == kClear;
    if (!colourOfClear && a[i] != b[i]) return false;
  }
  return true;
}

LookCatalogue::Values clearValues(int count) {
  LookCatalogue::Values values;
  for (int i = 0; i < count; ++i) values.emplace_back(i % 2 == 0 ? kClear : kWhite);
  return values;
}

}  // namespace

LookCatalogue LookCatalogue::parse(std::string_view text, const std::string& source) {
  LookCatalogue catalogue;
  // Slot 0 of each part stays empty, so a number is its own index and 255 is the last, the most a
  // code's byte can hold.
  catalogue.entries_.assign(lookparts::count(), std::vector<std::optional<Values>>(kNumbers));
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int lineNumber = 1; std::getline(lines, line); ++lineNumber) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string name;
    // Blank lines and lines that held only a comment end here.
    if (!(words >> name)) continue;
    const auto fail = [&](const std::string& what) {
      throw platform::PlatformError(source + ":" + std::to_string(lineNumber) + ": " + what);
    };
    const auto& parts = lookparts::all();
    std::size_t part = 0;
    while (part < parts.size() && name != parts[part].name) ++part;
    // fail() throws, so past this check the part is a valid index into both the parts and the
    // table.
    if (part == parts.size()) fail("no part \"" + name + "\"");
    long number = 0;
    if (!(words >> number) || number < 1 || number >= static_cast<long>(kNumbers)) fail("the number must be 1 to 255");
    Values values;
    for (std::string value; words >> value;) values.push_back(value);
    if (values.size() != parts[part].values.size())
      fail(name + " takes " + std::to_string(parts[part].values.size()) + " values, not " +
           std::to_string(values.size()));
    auto& at = catalogue.entries_[part][number];
    if (at) fail(name + " " + std::to_string(number) + " is given twice");
    at = values;
  }
  return catalogue;
}

const LookCatalogue& LookCatalogue::shipped() {
  // Built on the first call, so the engine's resources must be up by then. If building throws,
  // nothing is kept and the next call tries again.
  static const LookCatalogue catalogue = [] {
    const auto text = platform::engine().resources().loadText("looks/items");
    if (!text) throw platform::PlatformError("looks/items: the look catalogue is missing");
    return parse(*text, "looks/items");
  }();
  return catalogue;
}

const std::string& LookCatalogue::partName(Part part) { return lookparts::all()[part].name; }
int LookCatalogue::valueCount(Part part) { return static_cast<int>(lookparts::all()[part].values.size()); }

LookCatalogue::Values LookCatalogue::valuesOf(const Girl& record, Part part) {
  Values values;
  for (const lookparts::Value& v : lookparts::all()[part].values) {
    const Girl::Entries& entries = record.entries(v.entries);
    // A record list too short for the part gives an empty string, so the result still has
    // valueCount() values.
    values.push_back(v.index < entries.size() ? entries[v.index] : std::string());
  }
  return values;
}

// A part the catalogue was read without (a category added since) has no entry but 0.
std::optional<LookCatalogue::Values> LookCatalogue::entry(Part part, int number) const {
  if (number == 0) return clearValues(valueCount(part));
  if (number < 0 || number >= static_cast<int>(kNumbers) || part >= static_cast<int>(entries_.size()))
    return std::nullopt;
  return entries_[part][number];
}

int LookCatalogue::find(Part part, const Values& values) const {
  // The first value decides: a part whose first sprite is clear counts as not worn, whatever
  // follows it.
  if (values.empty() || values[0] == kClear) return 0;
  if (part >= static_cast<int>(entries_.size())) return -1;
  // If two numbers hold the same look, the lower one is returned.
  for (std::size_t number = 1; number < kNumbers; ++number)
    if (entries_[part][number] && sameLook(*entries_[part][number], values)) return static_cast<int>(number);
  return -1;
}

std::optional<lookcode::Parts> LookCatalogue::numbersOf(const Girl& record, std::string* unknown) const {
  lookcode::Parts parts(lookparts::count());
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const auto part = static_cast<Part>(p);
    const int number = find(part, valuesOf(record, part));
    if (number < 0) {
      if (unknown) *unknown = partName(part);
      return std::nullopt;
    }
    // find() returns at most 255, so the number fits the byte.
    parts[p] = static_cast<std::uint8_t>(number);
  }
  return parts;
}

bool LookCatalogue::fill(Girl& record, const lookcode::Parts& parts) const {
  const auto& all = lookparts::all();
  if (parts.size() > all.size()) return false;
  // A code made before a category was added holds nothing of it: that part is nothing worn.
  std::vector<Values> values;
  // All values are gathered before the first write; a number without an entry can then return
  // early without leaving a half-changed record.
  for (std::size_t p = 0; p < all.size(); ++p) {
    auto found = entry(static_cast<Part>(p), p < parts.size() ? parts[p] : 0);
    if (!found) return false;
    values.push_back(std::move(*found));
  }
  for (std::size_t p = 0; p < all.size(); ++p) {
    for (std::size_t i = 0; i < all[p].values.size(); ++i) {
      const lookparts::Value& v = all[p].values[i];
      Girl::Entries& entries = record.entries(v.entries);
      // Grown only when too short, since shrinking would drop later values in the same list.
      if (entries.size() <= v.index) entries.resize(v.index + 1);
      entries[v.index] = values[p][i];
    }
  }
  // The record keeps the earrings' second picture beside the make-up as well.
  record.makeup[1] = record.earings[2];
  return true;
}
