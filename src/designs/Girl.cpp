#include "designs/Girl.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <sstream>

#include "designs/PhotoSettings.h"
#include "editor/Body.h"
#include "editor/Categories.h"
#include "editor/Layers.h"
#include "editor/ObjectContainer.h"
#include "platform/Engine.h"
#include "platform/Error.h"
#include "platform/io/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/math/Color.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace {

using Girl = GirlClass::Girl;
using categories::Category;

// The values a run of positions holds, from one layer of the capture stage.
enum class Run {
  sprite,        // its sprite name
  color,         // its colour string
  garment,       // sprite, colour, second picture's sprite and colour
  back,          // the sprite and colour of the category's back part
  secondSprite,  // the sprite name of its second picture
};

using OwnLayer = platform::Node* ObjectContainer::*;

// One run of the stored layout: values of the layer whose row names `from` put into the next
// entries of `entries` (after what earlier runs put there).
struct Slot {
  std::string_view entries;
  Run run;
  std::string_view from = {};    // empty: the row that owns `entries`
  OwnLayer layer = nullptr;      // the layer of a slot that no row owns
  std::string_view absent = {};  // what a record written before the slot existed holds there
};

// The stored layout, in position order. Position is the file's only key, so this order is
// the format: a new slot goes at the end of this list. After it, each category the table
// gained since has its own slots, in table order.
constexpr std::array<Slot, 21> kLayout = {{
    {"hands", Run::sprite, {}},
    {"girl", Run::sprite, {}},
    {"makeup", Run::sprite, {}},
    // The earrings' second picture, whatever the make-up is; restoring does not read it.
    {"makeup", Run::secondSprite, "earings"},
    {"earings", Run::garment, {}},
    {"bracelets", Run::garment, {}},
    {"dresses", Run::garment, {}},
    {"belts", Run::garment, {}},
    {"tshirt", Run::garment, {}},
    {"bottom", Run::garment, {}},
    {"shoes", Run::garment, {}},
    {"purses", Run::garment, {}},
    {"hairaccess", Run::garment, {}},
    {"glasses", Run::garment, {}},
    {"necklace", Run::garment, {}},
    {"hair", Run::sprite, {}},
    {"hairColor", Run::color, {}},
    {"shoes", Run::back, {}},
    {"veil", Run::garment, {}},
    {"veil", Run::back, {}},
    // The photo's setting, behind the capture stage.
    {"background", Run::sprite, {}, &ObjectContainer::backgroundContainerCapture, PhotoSettings::kFirstSetting},
}};

constexpr std::string_view kTshirtPrint = "tshirt";  // its second picture goes to the log when filled or read

// Which value of a capture layer a position holds.
enum class Value { sprite, color, secondSprite, secondColor };

// One position of the record: the entry it fills and the capture layer value it comes from.
struct Position {
  std::string_view entries;
  std::size_t index;
  std::string_view from;  // the entries whose owner's layer gives the value
  bool back;              // that owner's back part
  Value value;
  OwnLayer layer;           // the slot's own layer, when no row owns it
  std::string_view absent;  // the value of a record that lacks the position
};

bool inLayout(std::string_view entries) {
  return std::any_of(kLayout.begin(), kLayout.end(), [&](const Slot& s) { return s.entries == entries; });
}

// The slots of the categories the layout above does not list: front values, then the back part.
std::vector<Slot> addedSlots() {
  std::vector<Slot> out;
  for (const Category& c : categories::all()) {
    if (inLayout(c.record.entries)) continue;
    out.push_back({c.record.entries, c.secondPicture ? Run::garment : Run::sprite, {}});
    if (!c.secondPicture && !c.record.colorEntries.empty()) out.push_back({c.record.colorEntries, Run::color, {}});
    if (c.hasBack()) out.push_back({c.record.entries, Run::back, {}});
  }
  return out;
}

// Every position of the record, 0 on: fill and load both walk it.
std::vector<Position> layout() {
  std::vector<Slot> slots(kLayout.begin(), kLayout.end());
  const std::vector<Slot> added = addedSlots();
  slots.insert(slots.end(), added.begin(), added.end());
  std::map<std::string_view, std::size_t> used;  // values put into each entries so far
  std::vector<Position> out;
  for (const Slot& s : slots) {
    const std::string_view from = s.from.empty() ? s.entries : s.from;
    auto put = [&](bool back, Value value) {
      out.push_back({s.entries, used[s.entries]++, from, back, value, s.layer, s.absent});
    };
    switch (s.run) {
      case Run::sprite:
        put(false, Value::sprite);
        break;
      case Run::color:
        put(false, Value::color);
        break;
      case Run::secondSprite:
        put(false, Value::secondSprite);
        break;
      case Run::garment:
        for (Value v : {Value::sprite, Value::color, Value::secondSprite, Value::secondColor}) put(false, v);
        break;
      case Run::back:
        for (Value v : {Value::sprite, Value::color}) put(true, v);
        break;
    }
  }
  return out;
}

// The capture layer of the row that names `entries` (as its sprite's or its colour's).
const platform::Node* captureLayer(const ObjectContainer& oc, std::string_view entries, bool back) {
  for (const auto& part : body::parts())
    if (part.entries == entries) return (oc.*part.stages).capture;
  for (const Category& c : categories::all())
    if (c.record.entries == entries || c.record.colorEntries == entries)
      return back ? oc.back(c).capture : oc.front(c).capture;
  return nullptr;
}

std::string layerName(const platform::Node* layer) { return layer ? layer->name() : "(missing layer)"; }

const platform::Image& imageFor(const platform::Node* layer, Value value, std::size_t position) {
  const bool second = value == Value::secondSprite || value == Value::secondColor;
  const platform::Image* image = second ? layers::secondPicture(layer) : layers::imageOf(layer);
  if (!image) {
    throw platform::PlatformError("design record position " + std::to_string(position) + ": " + layerName(layer) +
                                  (second ? " has no second picture (child \"Image\")" : " has no image"));
  }
  return *image;
}

std::string readValue(const Position& p, std::size_t position) {
  const ObjectContainer* oc = ObjectContainer::instance;
  if (!oc)
    throw platform::PlatformError("design record: no ObjectContainer in the scene to read the capture stage from");
  const platform::Node* layer = p.layer ? oc->*p.layer : captureLayer(*oc, p.from, p.back);
  const platform::Image& image = imageFor(layer, p.value, position);
  if (p.value == Value::color || p.value == Value::secondColor) return platform::toColorString(image.color());
  if (image.spriteName().empty())
    throw platform::PlatformError("design record position " + std::to_string(position) + ": " + layerName(layer) +
                                  " shows no sprite");
  return image.spriteName();
}

bool isTshirtPrint(const Position& p) { return p.entries == kTshirtPrint && p.value == Value::secondSprite; }

// The record's own fields, by the names the rows give them.
using Field = Girl::Entries Girl::*;
struct NamedField {
  std::string_view name;
  Field field;
};
constexpr std::array<NamedField, 18> kFields = {{
    {"girl", &Girl::girl},
    {"makeup", &Girl::makeup},
    {"bottom", &Girl::bottom},
    {"shoes", &Girl::shoes},
    {"veil", &Girl::veil},
    {"dresses", &Girl::dresses},
    {"belts", &Girl::belts},
    {"tshirt", &Girl::tshirt},
    {"necklace", &Girl::necklace},
    {"glasses", &Girl::glasses},
    {"purses", &Girl::purses},
    {"hair", &Girl::hair},
    {"hairColor", &Girl::hairColor},
    {"earings", &Girl::earings},
    {"hairaccess", &Girl::hairaccess},
    {"hands", &Girl::hands},
    {"bracelets", &Girl::bracelets},
    {"background", &Girl::background},
}};

// The entry of position `p`, grown to hold it when it belongs to an added category.
std::string& entryOf(Girl& record, const Position& p) {
  Girl::Entries& entries = record.entries(p.entries);
  if (entries.size() <= p.index) entries.resize(p.index + 1);
  return entries[p.index];
}

std::string& valueOf(Girl::Values& values, const Position& p) {
  switch (p.value) {
    case Value::sprite:
      return p.back ? values.backSprite : values.sprite;
    case Value::color:
      return p.back ? values.backColor : values.color;
    case Value::secondSprite:
      return values.secondSprite;
    case Value::secondColor:
      break;
  }
  return values.secondColor;
}

}  // namespace

GirlClass::Girl::Girl() { xml = document_.append_child("xml"); }

GirlClass::Girl::Entries& GirlClass::Girl::entries(std::string_view name) {
  for (const auto& [fieldName, field] : kFields)
    if (fieldName == name) return this->*field;
  auto found = more_.find(name);
  return found != more_.end() ? found->second : more_[std::string(name)];
}

const GirlClass::Girl::Entries& GirlClass::Girl::entries(std::string_view name) const {
  static const Entries kNone;
  for (const auto& [fieldName, field] : kFields)
    if (fieldName == name) return this->*field;
  auto found = more_.find(name);
  return found != more_.end() ? found->second : kNone;
}

GirlClass::Girl::Values GirlClass::Girl::valuesOf(std::string_view name, std::string_view colorName) const {
  Values out;
  for (const Position& p : layout()) {
    // A value the row's own layers gave (not the earrings' print kept among the make-up's).
    if (p.from != p.entries || (p.entries != name && (colorName.empty() || p.entries != colorName))) continue;
    const Entries& stored = entries(p.entries);
    valueOf(out, p) = p.index < stored.size() ? stored[p.index] : std::string();
  }
  return out;
}

void GirlClass::Girl::fillWithData() {
  xml.remove_children();
  const std::vector<Position> positions = layout();
  for (std::size_t position = 0; position < positions.size(); ++position) {
    const Position& p = positions[position];
    std::string value = readValue(p, position);
    if (isTshirtPrint(p)) platform::debugLog(value);
    entryOf(*this, p) = value;
    xml.append_child("xml").text().set(value.c_str());
  }
}

void GirlClass::Girl::Save(const std::string& name) const {
  std::ostringstream text;
  document_.save(text, "", pugi::format_raw);
  platform::engine().files().writeAll(name, text.str());
}

GirlClass::Girl& GirlClass::Girl::Load(const std::string& name) {
  xml.remove_children();
  const std::vector<std::uint8_t> bytes = platform::engine().files().readAll(name);
  const pugi::xml_parse_result parsed = document_.load_buffer(bytes.data(), bytes.size());
  if (!parsed) {
    // What was read before the error tells where a cut-off file ends; the last element
    // read may itself be cut.
    const auto before =
        std::distance(document_.document_element().children().begin(), document_.document_element().children().end());
    document_.reset();
    xml = document_.append_child("xml");
    throw platform::PlatformError(name + ": not a design record (cut off or not XML): " + parsed.description() +
                                  " at byte " + std::to_string(parsed.offset) + "; positions from " +
                                  std::to_string(std::max<long>(before - 1, 0)) + " on are missing or cut");
  }
  // The root is the document's element, whatever its name.
  xml = document_.document_element();
  xmls.assign(xml.children().begin(), xml.children().end());
  std::erase_if(xmls, [](const pugi::xml_node& n) { return n.type() != pugi::node_element; });
  const std::vector<Position> positions = layout();
  for (std::size_t position = 0; position < positions.size(); ++position) {
    const bool present = position < xmls.size();
    if (!present && position < kOlderPositions) {
      throw platform::PlatformError(name + ": design record ends at position " + std::to_string(position) +
                                    " (it holds " + std::to_string(xmls.size()) + " of " + std::to_string(kPositions) +
                                    " values)");
    }
    const Position& p = positions[position];
    entryOf(*this, p) = present ? std::string(xmls[position].text().get()) : std::string(p.absent);
    if (isTshirtPrint(p)) platform::debugLog("Ocitano " + tshirt[2]);
  }
  return *this;
}
