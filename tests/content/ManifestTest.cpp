// Checks the built content folder against the sources: the sprite manifest against the
// PNG files, the naming rules the scenes rely on, the front/back pairing of shoes and veils,
// the wardrobe the carousels offer (counts, colours per drawing, thumbnails),
// the sounds, the fonts manifest, and the language and privacy resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/image/Png.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kContent = MIRELLE_CONTENT_DIR;
const fs::path kAssets = MIRELLE_ASSETS_DIR;

// Returns at most count bytes: a shorter file gives a shorter vector and a file that cannot be
// opened an empty one. Callers assert the size before they index into the result.
std::vector<unsigned char> readHead(const fs::path& file, std::size_t count) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes(count);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// PNG stores its numbers with the highest byte first: 0, 0, 1, 44 reads as 256 + 44 = 300. Four
// bytes must exist from at onwards, since nothing is checked here.
std::uint32_t bigEndian(const std::vector<unsigned char>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// WAV stores the lowest byte first, so the loop starts at the last byte and shifts each earlier
// one in below it: 44 AC 00 00 in hex becomes AC44, or 44100. The result holds four bytes at most.
std::uint32_t littleEndian(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

// A missing file is reported by name with a hint to build the content; text that is not valid JSON
// makes the parser throw. Either way the suite's setup fails before a check can run on empty data.
json loadJson(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + " is missing: build the content target first");
  return json::parse(in);
}

class ManifestTest : public ::testing::Test {
 protected:
  // Runs once before the tests of a suite, which then share the parsed manifest and only read it.
  static void SetUpTestSuite() { manifest = loadJson(kContent / "sprites" / "manifest.json"); }
  static const json& sprites() { return manifest.at("sprites"); }
  // Goes through the whole manifest on each call. The names come back in alphabetical order,
  // because the JSON library keeps object keys sorted.
  static std::vector<std::string> namesIn(const std::string& category) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : sprites().items())
      if (entry.at("category") == category) names.push_back(name);
    return names;
  }
  static inline json manifest;
};

TEST_F(ManifestTest, EverySpriteIsAPngOfTheRecordedSizeInsideItsCanvas) {
  const auto bodyCanvas = manifest.at("bodyCanvas").get<std::array<int, 2>>();
  EXPECT_EQ(manifest.at("version"), 1);
  for (const auto& [name, entry] : sprites().items()) {
    SCOPED_TRACE(name);
    ASSERT_EQ(entry.at("file"), name + ".png");
    const auto head = readHead(kContent / "sprites" / (name + ".png"), 24);
    ASSERT_EQ(head.size(), 24u) << "sprite file missing or truncated";
    ASSERT_EQ(std::string(head.begin() + 12, head.begin() + 16), "IHDR");
    const auto size = entry.at("size").get<std::array<int, 2>>();
    const auto offset = entry.at("offset").get<std::array<int, 2>>();
    const auto canvas = entry.at("canvas").get<std::array<int, 2>>();
    EXPECT_EQ(bigEndian(head, 16), static_cast<std::uint32_t>(size[0]));
    EXPECT_EQ(bigEndian(head, 20), static_cast<std::uint32_t>(size[1]));
    EXPECT_GE(offset[0], 0);
    EXPECT_GE(offset[1], 0);
    EXPECT_LE(offset[0] + size[0], canvas[0]);
    EXPECT_LE(offset[1] + size[1], canvas[1]);
    const bool uiSprite = canvas == size && offset == std::array<int, 2>{0, 0};
    const bool closeUp = entry.at("category") == "closeup";
    // Small pieces are drawn finer: their canvas is the body canvas a whole number of times over.
    const bool finer = canvas[0] % bodyCanvas[0] == 0 && canvas[0] / bodyCanvas[0] * bodyCanvas[1] == canvas[1];
    EXPECT_TRUE(uiSprite || closeUp || finer) << "a trimmed sprite must sit on the body canvas";
    if (closeUp) {
      EXPECT_TRUE(sprites().contains(entry.at("closeUpOf"))) << "a close-up names the sprite it shows";
    }
  }
}

TEST_F(ManifestTest, NamesAreWellFormedAndMakeUpLooksCarryTheirPrefix) {
  // regex_match has to cover the whole name, so one stray capital, hyphen or dot anywhere is
  // enough to fail.
  const std::regex plain("[a-z0-9_]+");
  const std::regex makeUp("Ui_face[A-Za-z0-9_]*");
  for (const auto& [name, entry] : sprites().items()) {
    SCOPED_TRACE(name);
    if (entry.at("category") == "makeup")
      EXPECT_TRUE(std::regex_match(name, makeUp));
    else
      EXPECT_TRUE(std::regex_match(name, plain)) << "lowercase letters, digits and underscore only";
  }
}

TEST_F(ManifestTest, TheWardrobeHasEveryCategoryItNeeds) {
  const std::map<std::string, std::size_t> wanted = {
      {"body", 6},        {"hands", 6},      {"eyelids", 6}, {"torso", 6},        {"makeup", 15},     {"hair", 20},
      {"dress", 12},      {"tshirt", 12},    {"bottom", 12}, {"shoes_front", 12}, {"shoes_back", 12}, {"belt", 8},
      {"necklace", 8},    {"glasses", 8},    {"purse", 8},   {"earrings", 8},     {"hairacc", 8},     {"bracelet", 8},
      {"veil_front", 12}, {"veil_back", 12}, {"flag", 15},   {"particle", 4}};
  for (const auto& [category, count] : wanted) EXPECT_GE(namesIn(category).size(), count) << category;
  ASSERT_TRUE(sprites().contains("clear_texture"));
  EXPECT_EQ(sprites()["clear_texture"]["canvas"], manifest["bodyCanvas"]);
}

// A skin tone is a set of pictures found by the body's number: the stage shows "hands04",
// "eyelids04" and "torso04" with "body04", so every body needs each of them, drawn on the
// same canvas.
TEST_F(ManifestTest, EveryBodyHasItsHandsClosedEyesAndBareTorso) {
  const auto bodies = namesIn("body");
  ASSERT_FALSE(bodies.empty());
  for (const auto& body : bodies) {
    const std::string number = body.substr(4);
    for (const std::string part : {"hands", "eyelids", "torso"}) {
      SCOPED_TRACE(body + " " + part);
      ASSERT_TRUE(sprites().contains(part + number));
      EXPECT_EQ(sprites()[part + number]["category"], part);
      EXPECT_EQ(sprites()[part + number]["canvas"], sprites()[body]["canvas"]);
    }
  }
}

// The purchase dialog finds a front part's back picture by the characters at positions
// 6 and 7 of the sprite names, so each front needs exactly one back with the same pair
// and no two fronts may share one.
TEST_F(ManifestTest, FrontAndBackPartsPairByCharactersSixAndSeven) {
  for (const auto& [front, back] : {std::pair{"shoes_front", "shoes_back"}, std::pair{"veil_front", "veil_back"}}) {
    SCOPED_TRACE(front);
    // "shoesf02" and "shoesb02" both give "02", as do "veilfr02" and "veilbk02". The length checks
    // come before each use, since a shorter name would yield an incomplete pair or make substr
    // throw.
    auto key = [](const std::string& name) { return name.substr(6, 2); };
    // A multiset keeps duplicates, so two backs with the same pair count as 2 and fail the
    // "exactly one" check; a plain set would hide the second.
    std::multiset<std::string> backKeys;
    for (const auto& name : namesIn(back)) {
      ASSERT_GE(name.size(), 8u) << name;
      backKeys.insert(key(name));
    }
    std::set<std::string> frontKeys;
    for (const auto& name : namesIn(front)) {
      ASSERT_GE(name.size(), 8u) << name;
      EXPECT_TRUE(frontKeys.insert(key(name)).second) << name << " shares its pair with another front";
      EXPECT_EQ(backKeys.count(key(name)), 1u) << name << " needs exactly one back part";
    }
    // With every front matched to one back, equal sizes also rule out a back part that no front
    // uses.
    EXPECT_EQ(frontKeys.size(), backKeys.size());
  }
}

// The carousels as the player sees them: every item of every category file, with its
// sprite, tint, second picture and thumbnail rectangles (layout units, relative to the
// item's slot centre, y up).
struct Box {
  double left, bottom, right, top;
};

struct CarouselItem {
  std::string sprite, color, second;
  Box thumbnail, secondBox;
  std::string closeUp, secondCloseUp;  // what the tile shows instead of the pictures, if anything
  json sourceRect, secondSourceRect;   // the part of the canvas the tile shows, if not all
};

// Places a picture so that its pivot, given as fractions of its size, lies on the slot centre. A
// size of 200 by 100 with pivot (0.5, 0.25) spans -100 to 100 across and -25 to 75 upwards.
Box placedBox(const json& size, const json& pivot) {
  const double w = size[0], h = size[1], px = pivot[0], py = pivot[1];
  return {-px * w, -py * h, (1 - px) * w, (1 - py) * h};
}

class WardrobeTest : public ManifestTest {
 protected:
  static void SetUpTestSuite() {
    ManifestTest::SetUpTestSuite();
    for (const auto& entry : fs::directory_iterator(kAssets / "scenes" / "GameScene" / "carousels")) {
      if (entry.path().extension() != ".json" || entry.path().stem() == "templates" || entry.path().stem() == "makeUp")
        continue;
      const json doc = loadJson(entry.path());
      const json& carousel = doc.at("nodes").at(0);
      const std::string name = carousel.at("args").at("name");
      for (const auto& child : carousel.at("children")) {
        if (child.value("template", "") == "BackStrip") {
          for (const auto& back : child.at("children").at(0).at("children"))
            backs[name].push_back(back.at("args").at("sprite"));
        }
        if (child.value("template", "") != "Strip") continue;
        for (const auto& item : child.at("children").at(0).at("children")) {
          if (!item.contains("args")) continue;  // the BgHolder
          const json& a = item.at("args");
          CarouselItem it{a.at("sprite"),
                          a.at("color"),
                          a.value("second", ""),
                          placedBox(a.at("size"), a.at("pivot")),
                          {},
                          a.value("closeUp", ""),
                          a.value("secondCloseUp", ""),
                          a.value("sourceRect", json()),
                          a.value("secondSourceRect", json())};
          if (!it.second.empty()) {
            const double cx = (it.thumbnail.left + it.thumbnail.right) / 2 + a.at("secondPos")[0].get<double>();
            const double cy = (it.thumbnail.bottom + it.thumbnail.top) / 2 + a.at("secondPos")[1].get<double>();
            const double w = a.at("secondSize")[0], h = a.at("secondSize")[1];
            it.secondBox = {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
          }
          items[name].push_back(it);
        }
      }
    }
  }
  // What one drawing is: hair by its style (hair04, hair04_strawberry), pre-coloured shoes
  // and veils by the print or jewels their colours share, everything else by its sprite.
  static std::string shapeOf(const std::string& category, const CarouselItem& item) {
    if (category == "HairstylePanel") return item.sprite.substr(0, 6);
    if (category == "Shoes" || category == "HairAccessories3Front") return item.second;
    return item.sprite;
  }
  static inline std::map<std::string, std::vector<CarouselItem>> items;
  static inline std::map<std::string, std::vector<std::string>> backs;
};

TEST_F(WardrobeTest, EveryCategoryOffersManyItemsFromManyDrawings) {
  ASSERT_EQ(items.size(), 13u) << "one carousel file per category";
  std::size_t total = 0;
  std::set<std::string> shapes;
  for (const auto& [category, list] : items) {
    SCOPED_TRACE(category);
    EXPECT_GE(list.size(), 12u);
    total += list.size();
    for (const auto& item : list) {
      EXPECT_TRUE(sprites().contains(item.sprite)) << item.sprite;
      EXPECT_TRUE(item.second.empty() || sprites().contains(item.second)) << item.second;
      // The category is part of the entry, so the same shape name in two categories counts as two
      // drawings.
      shapes.insert(category + "/" + shapeOf(category, item));
    }
  }
  EXPECT_GE(total, 220u);
  EXPECT_GE(shapes.size(), 120u);
  std::set<std::string> styles;
  for (const auto& item : items["HairstylePanel"]) styles.insert(shapeOf("HairstylePanel", item));
  EXPECT_GE(items["HairstylePanel"].size(), 20u);
  EXPECT_GE(styles.size(), 12u);
}

TEST_F(WardrobeTest, EveryDrawingComesInAtLeastThreeColoursOrPrints) {
  for (const auto& [category, list] : items) {
    if (category == "HairstylePanel") continue;  // styles come in two or more colours each
    std::map<std::string, std::set<std::string>> variants;
    // Items are grouped by drawing, and within a group sprite, colour and second picture together
    // make a variant. An insert that adds nothing means that the same variant was listed before.
    for (const auto& item : list) {
      const bool ok =
          variants[shapeOf(category, item)].insert(item.sprite + " " + item.color + " " + item.second).second;
      EXPECT_TRUE(ok) << category << " lists " << item.sprite << " " << item.color << " twice";
    }
    for (const auto& [shape, seen] : variants) EXPECT_GE(seen.size(), 3u) << category << " " << shape;
  }
}

// Pre-coloured items need no tint, and the hair must show its own colour under the white
// tint the reset gives it.
TEST_F(WardrobeTest, HairShoesAndVeilsArePreColouredAndEachFrontHasItsOwnBack) {
  for (const char* category : {"HairstylePanel", "Shoes", "HairAccessories3Front"})
    for (const auto& item : items[category]) EXPECT_EQ(item.color, "FFFFFFFF") << item.sprite;
  for (const char* category : {"Shoes", "HairAccessories3Front"}) {
    SCOPED_TRACE(category);
    const auto& list = items[category];
    // Has to hold before the loop, which uses one index for both lists.
    ASSERT_EQ(backs[category].size(), list.size());
    std::set<std::string> pairs;
    for (std::size_t i = 0; i < list.size(); ++i) {
      EXPECT_TRUE(pairs.insert(list[i].sprite.substr(6, 2)).second) << list[i].sprite << " shares its pair";
      // The back strip shows whatever stands at the front strip's index, so a back part in the
      // wrong place would appear behind another item even if all the pairs existed.
      EXPECT_EQ(backs[category][i].substr(6, 2), list[i].sprite.substr(6, 2)) << "back part of item " << i;
    }
  }
}

TEST_F(WardrobeTest, EveryThumbnailFitsItsTile) {
  // Boxes are relative to the tile's centre, so each side may reach 107 units; the extra 0.5
  // absorbs rounding in the sizes.
  const double half = 214 / 2.0;  // the item background tile of the carousel templates
  auto inside = [&](const Box& b) {
    return b.left >= -half - 0.5 && b.right <= half + 0.5 && b.bottom >= -half - 0.5 && b.top <= half + 0.5;
  };
  for (const auto& [category, list] : items)
    for (const auto& item : list) {
      EXPECT_TRUE(inside(item.thumbnail)) << category << " " << item.sprite;
      EXPECT_TRUE(item.second.empty() || inside(item.secondBox)) << category << " " << item.second;
    }
}

// Earrings and bracelets are drawn on both ears or wrists, far apart: a tile shows the part
// of the canvas round the right-hand piece, the piece and its print cut alike, drawn fine
// enough to be shown up close.
TEST_F(WardrobeTest, EarringsAndBraceletsShowOneOfThePairOnTheirTiles) {
  for (const char* category : {"Earings", "Bracelets"})
    for (const CarouselItem& item : items[category]) {
      SCOPED_TRACE(std::string(category) + " " + item.sprite + " " + item.second);
      const json& piece = sprites().at(item.sprite);
      ASSERT_TRUE(piece.contains("tile")) << "no tile rectangle in the manifest";
      EXPECT_EQ(item.sourceRect, piece.at("tile")) << "the carousel shows what the content build framed";
      if (!item.second.empty()) {
        EXPECT_EQ(item.secondSourceRect, item.sourceRect) << "the print is cut alike";
      }
      const double width = piece.at("canvas")[0], height = piece.at("canvas")[1];
      const double x = item.sourceRect[0], y = item.sourceRect[1], w = item.sourceRect[2], h = item.sourceRect[3];
      EXPECT_GE(x, width / 2 - width / 50) << "the right-hand piece";
      EXPECT_LE(x + w, width);
      EXPECT_LE(y + h, height);
      EXPECT_GE(std::max(w, h), 200) << "drawn fine enough for a tile of 206 layout units";
      EXPECT_LT(std::max(w, h), width / 4) << "one piece, not the pair";
    }
}

// The hands are drawn over the bracelets: a charm or jewel hanging into the hand would be
// hidden when worn, so a bracelet's print (its charms, jewels and polish) lies above them.
TEST_F(WardrobeTest, ABraceletsCharmsShowAboveTheHands) {
  auto load = [](const std::string& name) {
    const json& entry = sprites().at(name);
    std::ifstream in(kContent / "sprites" / entry.at("file").get<std::string>(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::decodePng(bytes);
  };
  const json& handsEntry = sprites().at("hands01");
  const platform::Picture hands = load("hands01");
  const int hx = handsEntry.at("offset")[0], hy = handsEntry.at("offset")[1];
  auto underHands = [&](int x, int y) {  // body-canvas pixel
    const int px = x - hx, py = y - hy;
    if (px < 0 || py < 0 || px >= hands.width || py >= hands.height) return false;
    return hands.rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(hands.width) +
                       static_cast<std::size_t>(px)) *
                          4 +
                      3] > 128;
  };
  std::set<std::string> prints;
  for (const CarouselItem& item : items["Bracelets"])
    if (!item.second.empty()) prints.insert(item.second);
  ASSERT_FALSE(prints.empty());
  for (const std::string& name : prints) {
    SCOPED_TRACE(name);
    const json& entry = sprites().at(name);
    const platform::Picture picture = load(name);
    const int zoom = entry.at("canvas")[0].get<int>() / manifest.at("bodyCanvas")[0].get<int>();
    const int ox = entry.at("offset")[0], oy = entry.at("offset")[1];
    int drawn = 0, hidden = 0;
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) {
        if (picture.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                          static_cast<std::size_t>(x)) *
                             4 +
                         3] <= 128)
          continue;
        ++drawn;
        hidden += underHands((ox + x) / zoom, (oy + y) / zoom);
      }
    ASSERT_GT(drawn, 0);
    EXPECT_LT(hidden, drawn / 20) << hidden << " of " << drawn << " pixels under the hands";
  }
}

// A belt whole is a thin bar across its tile: the tile shows its front up close, the buckle
// with the band running out at both sides, drawn fine enough for that, its print cut alike.
TEST_F(WardrobeTest, BeltsShowTheirFrontUpCloseOnTheirTiles) {
  for (const CarouselItem& item : items["Belts"]) {
    SCOPED_TRACE(item.sprite + " " + item.second);
    const json& piece = sprites().at(item.sprite);
    ASSERT_TRUE(piece.contains("tile")) << "no tile rectangle in the manifest";
    EXPECT_EQ(item.sourceRect, piece.at("tile")) << "the carousel shows what the content build framed";
    if (!item.second.empty()) {
      EXPECT_EQ(item.secondSourceRect, item.sourceRect) << "the print is cut alike";
    }
    const double left = piece.at("offset")[0], width = piece.at("size")[0], top = piece.at("offset")[1];
    const double x = item.sourceRect[0], y = item.sourceRect[1], w = item.sourceRect[2];
    EXPECT_GT(x, left + width / 16) << "the band runs out at the left";
    EXPECT_LT(x + w, left + width * 15 / 16) << "and at the right";
    EXPECT_LE(w, width * 0.6) << "up close";
    EXPECT_LE(y, top) << "all of the belt's height";
    EXPECT_GE(w, 180) << "drawn fine enough for a tile of 206 layout units";
  }
}

// Shoes and veils show a close-up: the front drawn over its back part, which the back strip
// draws under the locked item's background. A piece and its print are pictured on one
// canvas, so they line up.
TEST_F(WardrobeTest, TwoPartItemsShowTheirWholePieceOnTheirTiles) {
  for (const char* category : {"Shoes", "HairAccessories3Front"}) {
    const auto& list = items[category];
    for (std::size_t i = 0; i < list.size(); ++i) {
      const CarouselItem& item = list[i];
      SCOPED_TRACE(std::string(category) + " " + item.sprite + " " + item.second);
      ASSERT_TRUE(sprites().contains(item.closeUp)) << "no close-up";
      const json& closeUp = sprites().at(item.closeUp);
      EXPECT_EQ(closeUp.at("closeUpOf"), item.sprite);
      if (!item.second.empty()) {
        ASSERT_TRUE(sprites().contains(item.secondCloseUp)) << "no close-up of the print";
        EXPECT_EQ(sprites().at(item.secondCloseUp).at("closeUpOf"), item.second);
        EXPECT_EQ(sprites().at(item.secondCloseUp).at("canvas"), closeUp.at("canvas"))
            << "the piece and its print are framed alike";
      }
      // The back part, scaled to the close-up's canvas, lies inside the close-up's picture.
      const json& back = sprites().at(backs[category].at(i));
      const double scale = closeUp.at("canvas")[0].get<double>() / back.at("canvas")[0].get<double>();
      for (int axis : {0, 1}) {
        const double from = back.at("offset")[axis].get<double>() * scale;
        const double to = from + back.at("size")[axis].get<double>() * scale;
        EXPECT_GE(from, closeUp.at("offset")[axis].get<double>() - 1) << "the tile shows the back part";
        EXPECT_LE(to, closeUp.at("offset")[axis].get<double>() + closeUp.at("size")[axis].get<double>() + 1)
            << "the tile shows the back part";
      }
    }
  }
}

// The make-up panel: at least fifteen looks, two of them free from the first start, each
// tile a finger's size (44 dp at 360 dp, 132 of the 1080 layout units) inside the screen.
TEST_F(WardrobeTest, TheMakeUpPanelOffersFifteenLooksOnTilesAFingerCanHit) {
  EXPECT_GE(namesIn("makeup").size(), 15u);
  const json content = loadJson(kAssets / "scenes" / "GameScene" / "carousels" / "makeUp.json").at("nodes").at(0);
  std::size_t looks = 0, free = 0;
  for (const auto& tile : content.at("children")) {
    // The holder of the backgrounds sits among the tiles but is not a look; counting it would
    // break the comparison with the manifest below.
    if (tile.at("name") == "BgHolder") continue;
    SCOPED_TRACE(tile.at("name").get<std::string>());
    ++looks;
    const double x = tile.at("rect").at("pos")[0], w = tile.at("rect").at("size")[0], h = tile.at("rect").at("size")[1];
    EXPECT_GE(w, 132);
    EXPECT_GE(h, 132);
    // x is the distance of the tile's centre from the middle of the screen, and half of 1080 is
    // 540: a tile 200 wide may be centred as far out as 440.
    EXPECT_LE(std::abs(x) + w / 2, 540);
    // The picture lies two levels down, the first child of the tile's first child. Its first
    // component has to be the one that names the sprite.
    const json& picture = tile.at("children").at(0).at("children").at(0);
    EXPECT_TRUE(sprites().contains(picture.at("components").at(0).at("sprite").get<std::string>()));
    // The comparison adds 1 for each Unlocker component and 0 for any other; such a component
    // makes a look free from the start.
    for (const auto& c : picture.at("components")) free += c.at("type") == "Unlocker";
  }
  // There must be as many tiles as make-up sprites, so a look that is drawn but not offered shows
  // up as a difference.
  EXPECT_EQ(looks, namesIn("makeup").size());
  EXPECT_GE(free, 2u);
}

TEST(ContentSoundsTest, EachSoundIsSixteenBitPcmAt44100Hertz) {
  for (const char* name : {"click", "shutter", "buy", "add_money", "popout"}) {
    SCOPED_TRACE(name);
    // These 44 bytes are the header of a plain WAV file. The fixed offsets (format at 20, sample
    // rate at 24, bits per sample at 34) hold only when the format chunk comes straight after
    // "WAVE".
    const auto head = readHead(kContent / "sounds" / (std::string(name) + ".wav"), 44);
    ASSERT_EQ(head.size(), 44u);
    EXPECT_EQ(std::string(head.begin(), head.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(head.begin() + 8, head.begin() + 12), "WAVE");
    EXPECT_EQ(littleEndian(head, 20, 2), 1u) << "PCM";
    EXPECT_EQ(littleEndian(head, 24, 4), 44100u);
    EXPECT_EQ(littleEndian(head, 34, 2), 16u);
  }
}

TEST(ContentFontsTest, EveryRoleListsFacesThatWereCopied) {
  const json fonts = loadJson(kContent / "fonts" / "fonts.json");
  for (const char* role : {"regular", "fallback", "korean"}) {
    SCOPED_TRACE(role);
    // The lookups below use a constant JSON object, where asking for an absent key is not allowed,
    // so each role has to be confirmed first.
    ASSERT_TRUE(fonts.contains(role));
    ASSERT_FALSE(fonts[role].empty());
    for (const auto& file : fonts[role]) EXPECT_TRUE(fs::exists(kContent / "fonts" / file.get<std::string>())) << file;
  }
}

TEST(LanguageFilesTest, EveryLanguageHasNineNonEmptyPositions) {
  for (const char* suffix :
       {"_eng", "_srb", "_ru", "_zh", "_jp", "_el", "_ar", "_pl", "_tr", "_ko", "_es", "_fr", "_de", "_it", "_pt"}) {
    SCOPED_TRACE(suffix);
    pugi::xml_document doc;
    const auto file = kAssets / "resources" / "XML" / "Language" / ("Language" + std::string(suffix) + ".xml");
    ASSERT_TRUE(doc.load_file(file.c_str())) << file;
    std::vector<std::string> texts;
    // Only elements count as positions; comments between them are passed over and do not shift the
    // index of later texts.
    for (auto child : doc.document_element().children())
      if (child.type() == pugi::node_element) texts.emplace_back(child.child_value());
    // Has to stop the test when it fails, because the loop reads positions 0 to 8 without looking
    // at the size again. Further texts are allowed and are not checked.
    ASSERT_GE(texts.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) EXPECT_FALSE(texts[i].empty()) << "position " << i;
  }
}

TEST(PrivacyPolicyTest, HasBodyLinkAndEmailStrings) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file((kAssets / "resources" / "privacy_policy.xml").c_str()));
  std::map<std::string, pugi::xml_node> strings;
  for (auto s : doc.document_element().children("string")) {
    ASSERT_TRUE(s.attribute("name")) << "every string needs a name attribute";
    // The strings are found by name, so their order in the file is free; if a name occurs twice,
    // the later one is kept.
    strings[s.attribute("name").value()] = s;
  }
  for (const char* name : {"name_of_account", "privacy_policy_body_text", "email", "privacy_policy_link_text"})
    ASSERT_TRUE(strings.count(name)) << name;
  // The link text is read from the child element a, so wording placed directly in the string would
  // not satisfy this check.
  EXPECT_NE(std::string(strings["privacy_policy_link_text"].child("a").child_value()), "");
  EXPECT_NE(std::string(strings["email"].text().get()).find('@'), std::string::npos);
  // A minimum length catches a placeholder or a body cut short, without tying the test to the
  // wording.
  EXPECT_GT(std::string(strings["privacy_policy_body_text"].text().get()).size(), 500u);
}

}  // namespace
