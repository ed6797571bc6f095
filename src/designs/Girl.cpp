#include "designs/Girl.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <sstream>

#include "designs/PhotoSettings.h"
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
using OC = ObjectContainer;
using Entries = Girl::Entries Girl::*;

// Which value of a capture layer a position holds.
enum class Value { sprite, color, secondSprite, secondColor };

// One position of the record: the entry it fills and the capture layer value it comes from.
struct Position {
  Entries entries;
  int index;
  ObjectContainer::Layer layer;
  Value value;
};

// A run of positions read from one layer: one value, or a garment group (sprite, colour,
// second picture's sprite and colour), or a back part (sprite, colour).
enum class Run { one, garment, back };
struct Group {
  Entries entries;
  int first;
  ObjectContainer::Layer layer;
  Run run;
  Value value;  // for Run::one
};

// The record's layout, in position order.
constexpr std::array<Group, 21> kGroups = {{
    {&Girl::hands, 0, &OC::handsContainerCapture, Run::one, Value::sprite},
    {&Girl::girl, 0, &OC::girlContainerCapture, Run::one, Value::sprite},
    {&Girl::makeup, 0, &OC::makeUpContainerCapture, Run::one, Value::sprite},
    // The earrings' second picture, whatever the make-up is; restoring does not read it.
    {&Girl::makeup, 1, &OC::earingsContainerCapture, Run::one, Value::secondSprite},
    {&Girl::earings, 0, &OC::earingsContainerCapture, Run::garment, {}},
    {&Girl::bracelets, 0, &OC::braceletsContainerCapture, Run::garment, {}},
    {&Girl::dresses, 0, &OC::dressesContainerCapture, Run::garment, {}},
    {&Girl::belts, 0, &OC::beltsContainerCapture, Run::garment, {}},
    {&Girl::tshirt, 0, &OC::tshirtContainerCapture, Run::garment, {}},
    {&Girl::bottom, 0, &OC::bottomPartsContainerCapture, Run::garment, {}},
    {&Girl::shoes, 0, &OC::shoesContainerCapture, Run::garment, {}},
    {&Girl::purses, 0, &OC::pursesContainerCapture, Run::garment, {}},
    {&Girl::hairaccess, 0, &OC::hairAccessoriesContainerCapture, Run::garment, {}},
    {&Girl::glasses, 0, &OC::glassesContainerCapture, Run::garment, {}},
    {&Girl::necklace, 0, &OC::necklaceContainerCapture, Run::garment, {}},
    {&Girl::hair, 0, &OC::hairContainerCapture, Run::one, Value::sprite},
    {&Girl::hairColor, 0, &OC::hairContainerCapture, Run::one, Value::color},
    {&Girl::shoes, 4, &OC::shoesContainerBackCapture, Run::back, {}},
    {&Girl::veil, 0, &OC::hairAccessories3FrontContainerCapture, Run::garment, {}},
    {&Girl::veil, 4, &OC::hairAccessories3BackContainerCapture, Run::back, {}},
    {&Girl::background, 0, &OC::backgroundContainerCapture, Run::one, Value::sprite},
}};

consteval std::array<Position, Girl::kPositions> expand(const std::array<Group, 21>& groups) {
  std::array<Position, Girl::kPositions> out{};
  int at = 0;
  for (const Group& g : groups) {
    if (g.run == Run::one) {
      out[at++] = {g.entries, g.first, g.layer, g.value};
      continue;
    }
    const std::array<Value, 4> values = {Value::sprite, Value::color, Value::secondSprite, Value::secondColor};
    const int count = g.run == Run::garment ? 4 : 2;
    for (int k = 0; k < count; ++k) out[at++] = {g.entries, g.first + k, g.layer, values[k]};
  }
  if (at != Girl::kPositions) throw "the layout must hold exactly 59 positions";
  return out;
}

// Every position of the record, 0 to 58: fill and load both walk this table.
constexpr std::array<Position, Girl::kPositions> kLayout = expand(kGroups);

constexpr int kTshirtPrintPosition = 22;  // its value goes to the log when filled or read

std::string layerName(const platform::Node* layer) { return layer ? layer->name() : "(missing layer)"; }

const platform::Image& imageFor(const platform::Node* layer, Value value, int position) {
  const bool second = value == Value::secondSprite || value == Value::secondColor;
  const platform::Image* image = second ? layers::secondPicture(layer) : layers::imageOf(layer);
  if (!image) {
    throw platform::PlatformError("design record position " + std::to_string(position) + ": " + layerName(layer) +
                                  (second ? " has no second picture (child \"Image\")" : " has no image"));
  }
  return *image;
}

std::string readValue(const Position& p, int position) {
  const OC* oc = OC::instance;
  if (!oc)
    throw platform::PlatformError("design record: no ObjectContainer in the scene to read the capture stage from");
  const platform::Image& image = imageFor(oc->*p.layer, p.value, position);
  if (p.value == Value::color || p.value == Value::secondColor) return platform::toColorString(image.color());
  if (image.spriteName().empty()) {
    throw platform::PlatformError("design record position " + std::to_string(position) + ": " +
                                  layerName(oc->*p.layer) + " shows no sprite");
  }
  return image.spriteName();
}

}  // namespace

GirlClass::Girl::Girl() { xml = document_.append_child("xml"); }

void GirlClass::Girl::fillWithData() {
  xml.remove_children();
  for (int position = 0; position < kPositions; ++position) {
    const Position& p = kLayout[position];
    std::string value = readValue(p, position);
    if (position == kTshirtPrintPosition) platform::debugLog(value);
    (this->*p.entries)[p.index] = value;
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
  for (int position = 0; position < kPositions; ++position) {
    if (position == kOlderPositions && static_cast<int>(xmls.size()) == kOlderPositions) {
      background[0] = PhotoSettings::kFirstSetting;
      break;
    }
    if (position >= static_cast<int>(xmls.size())) {
      throw platform::PlatformError(name + ": design record ends at position " + std::to_string(position) +
                                    " (it holds " + std::to_string(xmls.size()) + " of " + std::to_string(kPositions) +
                                    " values)");
    }
    const Position& p = kLayout[position];
    (this->*p.entries)[p.index] = xmls[position].text().get();
    if (position == kTshirtPrintPosition) platform::debugLog("Ocitano " + tshirt[2]);
  }
  return *this;
}
