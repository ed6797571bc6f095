#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "designs/GirlClass.h"

// The design record: the sprite names and colour strings of the capture stage, kept as
// strings and stored as a positional XML document of 59 values. Position is the only key:
// the reader takes the root's children in document order and ignores their names. The
// photo's setting came last, at position 58: a record of the 58 values before it is whole
// and reads as the first setting.
class GirlClass::Girl {
 public:
  using Entries = std::vector<std::string>;

  Girl();  // every entry empty; the document is an empty root named "xml"
  Girl(const Girl&) = delete;
  Girl& operator=(const Girl&) = delete;

  Entries girl = Entries(1);         // body sprite name
  Entries makeup = Entries(4);       // [0] make-up sprite, [1] earrings' second picture; [2], [3] unused
  Entries bottom = Entries(4);       // sprite, colour, second picture sprite, second picture colour
  Entries shoes = Entries(6);        // front garment group, then back sprite and colour
  Entries veil = Entries(6);         // front garment group, then back sprite and colour
  Entries dresses = Entries(4);      // garment group
  Entries belts = Entries(4);        // garment group
  Entries tshirt = Entries(4);       // garment group
  Entries necklace = Entries(4);     // garment group
  Entries glasses = Entries(4);      // garment group
  Entries purses = Entries(4);       // garment group
  Entries hair = Entries(1);         // hair sprite name
  Entries hairColor = Entries(1);    // hair colour string
  Entries earings = Entries(4);      // garment group
  Entries hairaccess = Entries(4);   // garment group
  Entries hands = Entries(1);        // hands sprite name
  Entries bracelets = Entries(4);    // garment group
  Entries background = Entries(1);   // the photo's setting sprite name
  pugi::xml_node xml;                // the document's root element
  std::vector<pugi::xml_node> xmls;  // the root's children as the last Load read them

  static constexpr int kPositions = 59;  // values of a complete record
  // Values of a record written before the photo's setting: whole, the slots after them
  // (the setting, and those of categories added since) read as what they were before.
  static constexpr int kOlderPositions = 58;

  // The entries named `name` ("bottom", "hairColor"), as the category and body rows name
  // them: a field above, or the entries of a category that has no field of its own.
  Entries& entries(std::string_view name);
  const Entries& entries(std::string_view name) const;
  // What the record holds for the row whose entries are named `entries` (and, for a
  // category without a second picture, its colour's `colorEntries`); "" where it holds none.
  struct Values {
    std::string sprite, color, secondSprite, secondColor;  // the front layer
    std::string backSprite, backColor;                     // the back part (shoes, veil)
  };
  Values valuesOf(std::string_view entries, std::string_view colorEntries = {}) const;

  // Reads the capture stage into the entries and rebuilds the document from them. A layer
  // without a sprite or a garment layer without its second picture throws PlatformError;
  // the document then holds the values appended so far.
  void fillWithData();
  // Writes the document to the data folder file `name`, replacing it atomically.
  void Save(const std::string& name) const;
  // Reads the data folder file `name` into the document and the entries. A missing file,
  // bad XML or fewer than 58 values throws PlatformError naming the file and, for a short
  // record, the first missing position; the entries before it hold the new values. A
  // record of 58 values gets the first photo setting; the slots of categories added since
  // that a record lacks are emptied.
  Girl& Load(const std::string& name);

 private:
  pugi::xml_document document_;
  std::map<std::string, Entries, std::less<>> more_;  // the entries of categories without a field
};
