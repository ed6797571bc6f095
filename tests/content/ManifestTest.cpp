// Checks the built content folder against the sources: the sprite manifest against the
// PNG files, the naming rules the scenes rely on, the front/back pairing of shoes and veils,
// the sounds, the fonts manifest, and the language and privacy resources.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kContent = MIRELLE_CONTENT_DIR;
const fs::path kAssets = MIRELLE_ASSETS_DIR;

std::vector<unsigned char> readHead(const fs::path& file, std::size_t count) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes(count);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

std::uint32_t bigEndian(const std::vector<unsigned char>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

std::uint32_t littleEndian(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

json loadJson(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + " is missing: build the content target first");
  return json::parse(in);
}

class ManifestTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { manifest = loadJson(kContent / "sprites" / "manifest.json"); }
  static const json& sprites() { return manifest.at("sprites"); }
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
    EXPECT_TRUE(uiSprite || canvas == bodyCanvas) << "a trimmed sprite must sit on the body canvas";
  }
}

TEST_F(ManifestTest, NamesAreWellFormedAndMakeUpLooksCarryTheirPrefix) {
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
      {"body", 6},     {"hands", 6},      {"makeup", 9},      {"hair", 10},      {"dress", 8},
      {"tshirt", 8},   {"bottom", 8},     {"shoes_front", 8}, {"shoes_back", 8}, {"belt", 6},
      {"necklace", 6}, {"glasses", 6},    {"purse", 6},       {"earrings", 6},   {"hairacc", 6},
      {"bracelet", 6}, {"veil_front", 6}, {"veil_back", 6},   {"flag", 15},      {"particle", 4}};
  for (const auto& [category, count] : wanted) EXPECT_GE(namesIn(category).size(), count) << category;
  ASSERT_TRUE(sprites().contains("clear_texture"));
  EXPECT_EQ(sprites()["clear_texture"]["canvas"], manifest["bodyCanvas"]);
}

// The purchase dialog finds a front part's back picture by the characters at positions
// 6 and 7 of the sprite names, so each front needs exactly one back with the same pair
// and no two fronts may share one.
TEST_F(ManifestTest, FrontAndBackPartsPairByCharactersSixAndSeven) {
  for (const auto& [front, back] : {std::pair{"shoes_front", "shoes_back"}, std::pair{"veil_front", "veil_back"}}) {
    SCOPED_TRACE(front);
    auto key = [](const std::string& name) { return name.substr(6, 2); };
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
    EXPECT_EQ(frontKeys.size(), backKeys.size());
  }
}

TEST(ContentSoundsTest, EachSoundIsSixteenBitPcmAt44100Hertz) {
  for (const char* name : {"click", "shutter", "buy", "add_money", "popout"}) {
    SCOPED_TRACE(name);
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
    for (auto child : doc.document_element().children())
      if (child.type() == pugi::node_element) texts.emplace_back(child.child_value());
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
    strings[s.attribute("name").value()] = s;
  }
  for (const char* name : {"name_of_account", "privacy_policy_body_text", "email", "privacy_policy_link_text"})
    ASSERT_TRUE(strings.count(name)) << name;
  EXPECT_NE(std::string(strings["privacy_policy_link_text"].child("a").child_value()), "");
  EXPECT_NE(std::string(strings["email"].text().get()).find('@'), std::string::npos);
  EXPECT_GT(std::string(strings["privacy_policy_body_text"].text().get()).size(), 500u);
}

}  // namespace
