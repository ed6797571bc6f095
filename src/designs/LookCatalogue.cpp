#include "designs/LookCatalogue.h"

#include <array>
#include <sstream>

#include "designs/Girl.h"
#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/io/Resources.h"

namespace {

using Girl = GirlClass::Girl;
using lookcode::Part;

struct Slot {
  Girl::Entries Girl::*entries = nullptr;
  int index = 0;
};

// The record entries each part stands for, in the order of a catalogue line: a sprite, or
// pairs of a sprite and its colour.
struct PartRow {
  const char* name;
  std::array<Slot, 4> slots;
  int count;
};

constexpr std::array<PartRow, lookcode::kPartCount> kRows = {{
    {"body", {{{&Girl::girl, 0}}}, 1},
    {"hands", {{{&Girl::hands, 0}}}, 1},
    {"makeup", {{{&Girl::makeup, 0}}}, 1},
    {"hair", {{{&Girl::hair, 0}, {&Girl::hairColor, 0}}}, 2},
    {"earrings", {{{&Girl::earings, 0}, {&Girl::earings, 1}, {&Girl::earings, 2}, {&Girl::earings, 3}}}, 4},
    {"bracelets", {{{&Girl::bracelets, 0}, {&Girl::bracelets, 1}, {&Girl::bracelets, 2}, {&Girl::bracelets, 3}}}, 4},
    {"dresses", {{{&Girl::dresses, 0}, {&Girl::dresses, 1}, {&Girl::dresses, 2}, {&Girl::dresses, 3}}}, 4},
    {"belts", {{{&Girl::belts, 0}, {&Girl::belts, 1}, {&Girl::belts, 2}, {&Girl::belts, 3}}}, 4},
    {"tshirt", {{{&Girl::tshirt, 0}, {&Girl::tshirt, 1}, {&Girl::tshirt, 2}, {&Girl::tshirt, 3}}}, 4},
    {"bottom", {{{&Girl::bottom, 0}, {&Girl::bottom, 1}, {&Girl::bottom, 2}, {&Girl::bottom, 3}}}, 4},
    {"shoes", {{{&Girl::shoes, 0}, {&Girl::shoes, 1}, {&Girl::shoes, 2}, {&Girl::shoes, 3}}}, 4},
    {"shoes_back", {{{&Girl::shoes, 4}, {&Girl::shoes, 5}}}, 2},
    {"purses", {{{&Girl::purses, 0}, {&Girl::purses, 1}, {&Girl::purses, 2}, {&Girl::purses, 3}}}, 4},
    {"hair_accessories",
     {{{&Girl::hairaccess, 0}, {&Girl::hairaccess, 1}, {&Girl::hairaccess, 2}, {&Girl::hairaccess, 3}}},
     4},
    {"glasses", {{{&Girl::glasses, 0}, {&Girl::glasses, 1}, {&Girl::glasses, 2}, {&Girl::glasses, 3}}}, 4},
    {"necklace", {{{&Girl::necklace, 0}, {&Girl::necklace, 1}, {&Girl::necklace, 2}, {&Girl::necklace, 3}}}, 4},
    {"veil", {{{&Girl::veil, 0}, {&Girl::veil, 1}, {&Girl::veil, 2}, {&Girl::veil, 3}}}, 4},
    {"veil_back", {{{&Girl::veil, 4}, {&Girl::veil, 5}}}, 2},
    {"background", {{{&Girl::background, 0}}}, 1},
}};

constexpr std::string_view kClear = "clear_texture";
constexpr std::string_view kWhite = "FFFFFFFF";
constexpr std::size_t kNumbers = 256;

// A colour after a clear sprite is whatever the layer held before: it says nothing.
bool sameLook(const LookCatalogue::Values& a, const LookCatalogue::Values& b) {
  if (a.size() != b.size()) return false;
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
  catalogue.entries_.assign(lookcode::kPartCount, std::vector<std::optional<Values>>(kNumbers));
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int lineNumber = 1; std::getline(lines, line); ++lineNumber) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string name;
    if (!(words >> name)) continue;
    const auto fail = [&](const std::string& what) {
      throw platform::PlatformError(source + ":" + std::to_string(lineNumber) + ": " + what);
    };
    int part = 0;
    while (part < lookcode::kPartCount && name != kRows[part].name) ++part;
    if (part == lookcode::kPartCount) fail("no part \"" + name + "\"");
    long number = 0;
    if (!(words >> number) || number < 1 || number >= static_cast<long>(kNumbers)) fail("the number must be 1 to 255");
    Values values;
    for (std::string value; words >> value;) values.push_back(value);
    if (static_cast<int>(values.size()) != kRows[part].count)
      fail(name + " takes " + std::to_string(kRows[part].count) + " values, not " + std::to_string(values.size()));
    auto& at = catalogue.entries_[part][number];
    if (at) fail(name + " " + std::to_string(number) + " is given twice");
    at = values;
  }
  return catalogue;
}

const LookCatalogue& LookCatalogue::shipped() {
  static const LookCatalogue catalogue = [] {
    const auto text = platform::engine().resources().loadText("looks/items");
    if (!text) throw platform::PlatformError("looks/items: the look catalogue is missing");
    return parse(*text, "looks/items");
  }();
  return catalogue;
}

const char* LookCatalogue::partName(Part part) { return kRows[part].name; }
int LookCatalogue::valueCount(Part part) { return kRows[part].count; }

LookCatalogue::Values LookCatalogue::valuesOf(const Girl& record, Part part) {
  Values values;
  const PartRow& row = kRows[part];
  for (int i = 0; i < row.count; ++i) values.push_back((record.*row.slots[i].entries)[row.slots[i].index]);
  return values;
}

std::optional<LookCatalogue::Values> LookCatalogue::entry(Part part, int number) const {
  if (number == 0) return clearValues(kRows[part].count);
  if (number < 0 || number >= static_cast<int>(kNumbers)) return std::nullopt;
  return entries_[part][number];
}

int LookCatalogue::find(Part part, const Values& values) const {
  if (values.empty() || values[0] == kClear) return 0;
  for (std::size_t number = 1; number < kNumbers; ++number)
    if (entries_[part][number] && sameLook(*entries_[part][number], values)) return static_cast<int>(number);
  return -1;
}

std::optional<lookcode::Parts> LookCatalogue::numbersOf(const Girl& record, std::string* unknown) const {
  lookcode::Parts parts{};
  for (int p = 0; p < lookcode::kPartCount; ++p) {
    const auto part = static_cast<Part>(p);
    const int number = find(part, valuesOf(record, part));
    if (number < 0) {
      if (unknown) *unknown = kRows[p].name;
      return std::nullopt;
    }
    parts[p] = static_cast<std::uint8_t>(number);
  }
  return parts;
}

bool LookCatalogue::fill(Girl& record, const lookcode::Parts& parts) const {
  std::array<Values, lookcode::kPartCount> values;
  for (int p = 0; p < lookcode::kPartCount; ++p) {
    auto found = entry(static_cast<Part>(p), parts[p]);
    if (!found) return false;
    values[p] = std::move(*found);
  }
  for (int p = 0; p < lookcode::kPartCount; ++p) {
    const PartRow& row = kRows[p];
    for (int i = 0; i < row.count; ++i) (record.*row.slots[i].entries)[row.slots[i].index] = values[p][i];
  }
  // The record keeps the earrings' second picture beside the make-up as well.
  record.makeup[1] = record.earings[2];
  return true;
}
