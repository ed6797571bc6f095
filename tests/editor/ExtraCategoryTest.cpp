#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "designs/Girl.h"
#include "designs/GirlClass.h"
#include "designs/LookCode.h"
#include "designs/LookParts.h"
#include "economy/CoinsManager.h"
#include "editor/Categories.h"
#include "platform/host/Clipboard.h"
#include "platform/io/DataFolder.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneExpansion.h"
#include "platform/scene/SceneLoader.h"
#include "platform/store/MemoryStore.h"
#include "support/GameScenePaths.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

using testing_support::kCapture;
using testing_support::kDressUp;
using Girl = GirlClass::Girl;
using nlohmann::json;

namespace {

// A category of the tests' own, worn like the bracelets: its row is all the code it gets.
const categories::Category kScarves{
    .name = "Scarves",
    .button = static_cast<Buttons>(40),
    .phase = categories::Phase::dressUp,
    .front = {"scarvesContainer", "scarves"},
    .back = {},
    .backCarousel = categories::BackCarousel::none,
    .secondPicture = true,
    .tint = true,
    .price = "scarves",
    .excludes = {},
    .showsBeforeConfirming = false,
    .carousel = {false, false, false, false},
    .offerKey = "category.bracelets",
    .restore = categories::Restore::garment,
    .record = {"scarves"},
};

// The node at `path` among the expanded scene's roots.
json& nodeAt(json& roots, const std::string& path) {
  json* level = &roots;
  json* found = nullptr;
  std::size_t from = 0;
  while (from <= path.size()) {
    const std::size_t to = std::min(path.find('/', from), path.size());
    const std::string name = path.substr(from, to - from);
    found = nullptr;
    for (json& n : *level)
      if (n.value("name", "") == name) found = &n;
    if (!found) throw std::runtime_error("no node " + path);
    level = &(*found)["children"];
    from = to + 1;
  }
  return *found;
}

json& component(json& node, const std::string& type) {
  for (json& c : node["components"])
    if (c.value("type", "") == type) return c;
  throw std::runtime_error("no component " + type);
}

// A copy of `source` named `name` beside it, with every text `from` in it replaced by `to`.
void copyBeside(json& roots, const std::string& parentPath, const std::string& source, const std::string& name,
                const std::string& from = "", const std::string& to = "") {
  json& parent = nodeAt(roots, parentPath);
  json copy = nodeAt(roots, parentPath + "/" + source);
  copy["name"] = name;
  if (!from.empty()) {
    std::string text = copy.dump();
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
    copy = json::parse(text);
  }
  parent["children"].push_back(copy);
}

// "GameScene" with the scarves added as its scene file would add them: the layers on the
// dress-up and capture stages, a carousel, its button, and their fields on "Managers" (with
// the scarves' price, 77 coins).
json gameSceneWithScarves() {
  const std::filesystem::path top = std::filesystem::path(MIRELLE_ASSETS_DIR) / "scenes/GameScene.json";
  json roots = platform::SceneExpansion(top).expand(platform::parseSceneFile(top));
  copyBeside(roots, "MainDressUp/DressUpStage", "braceletsContainerDressUp", "scarvesContainerDressUp");
  copyBeside(roots, "DressCapture/CaptureArea/CaptureStage", "braceletsContainerCapture", "scarvesContainerCapture");
  copyBeside(roots, "MainDressUp", "Bracelets", "Scarves");
  copyBeside(roots, "MainDressUp", "BraceletsButton", "ScarvesButton", "Bracelets", "Scarves");
  nodeAt(roots, "MainDressUp/ScarvesButton")["rect"]["pos"] = {-240, 260};
  json& managers = nodeAt(roots, "Managers");
  component(managers, "ObjectContainer")["scarvesContainerDressUp"] =
      "MainDressUp/DressUpStage/scarvesContainerDressUp";
  component(managers, "ObjectContainer")["scarvesContainerCapture"] =
      "DressCapture/CaptureArea/CaptureStage/scarvesContainerCapture";
  component(managers, "GirlClass")["scarvesScrollContent"] = "MainDressUp/Scarves/Viewport/Content";
  component(managers, "CenaManager")["scarves"] = 77;
  component(managers, "CenaManager")["scrolls"].push_back("MainDressUp/Scarves");
  return json{{"nodes", roots}};
}

// The dress-up screen reached and the scarves' chooser opened and confirmed on its first item.
constexpr const char* kWearAScarf =
    "press MainCustomGirl/NextButton\nwait 1.5\n"
    "press MainDressUp/ScarvesButton\nwait 1.5\nexpect visible MainDressUp/Scarves true\n"
    "press MainDressUp/ScarvesButton\nwait 1.5";

// Adding a category is one row in the category table plus the scene: with nothing else
// changed, its button opens its carousel, confirming wears the item on its layer, the next
// screen copies it, the design record keeps it after its 59 values and a restore puts it back.
TEST(ExtraCategory, ARowAndItsSceneAreAllANewCategoryNeeds) {
  categories::ExtraRow scarves(kScarves);
  testing_support::TestEngine game;
  game.loadText(gameSceneWithScarves().dump());
  game.frames(1);
  game.run(kWearAScarf);
  const std::string worn = kDressUp + "scarvesContainerDressUp";
  EXPECT_EQ(game.sprite(worn), "bracelet01") << "the carousel's first item, owned from the start";
  EXPECT_EQ(game.color(worn), "F2D28AFF");
  EXPECT_EQ(game.sprite(worn + "/Image"), "bracelet01_gems");
  EXPECT_EQ(game.sprite(kDressUp + "braceletsContainerDressUp"), "clear_texture") << "a category of its own";

  game.run("call Managers GameManager.dressUpOver\ncall Managers GirlClass.fillWithData");
  EXPECT_EQ(game.sprite(kCapture + "scarvesContainerCapture"), "bracelet01");
  Girl& record = *GirlClass::instance->g;
  const std::string print = game.color(worn + "/Image");
  EXPECT_EQ(record.entries("scarves"), (Girl::Entries{"bracelet01", "F2D28AFF", "bracelet01_gems", print}));
  EXPECT_EQ(record.xml.select_nodes("xml").size(), static_cast<std::size_t>(Girl::kPositions + 4));
  record.Save("Save1.xml");

  game.run("call Managers GameManager.ClearDressUp");
  ASSERT_EQ(game.sprite(worn), "clear_texture");
  game.run("call Managers GirlClass.LoadGirl Save1.xml");
  EXPECT_EQ(game.sprite(worn), "bracelet01");
  EXPECT_EQ(game.color(worn), "F2D28AFF");
  EXPECT_EQ(game.sprite(worn + "/Image"), "bracelet01_gems");

  // A record written before the category existed is whole: its slots read empty, and
  // restoring it leaves the category's layer cleared.
  game.engine().files().writeAll("Save2.xml",
                                 testing_support::readFile(testing_support::fixturePath("designs/every_position.xml")));
  Girl older;
  older.Load("Save2.xml");
  EXPECT_EQ(older.entries("scarves"), (Girl::Entries{"", "", "", ""}));
  game.run("call Managers GirlClass.LoadGirl Save2.xml");
  EXPECT_EQ(game.sprite(worn), "clear_texture");
}

// A category with a price of its own names its price field in its row: the price table
// takes that field from the scene like its own twelve (required, whole coins from 0 up),
// writes it on the carousel's labels and asks it for a locked item. A scene without it or
// with a price out of range fails to load, naming the field.
TEST(ExtraCategory, ItsPriceIsTheFieldItsRowNamesInThePriceTable) {
  categories::ExtraRow scarves(kScarves);
  struct Case {
    json price;           // null: left out
    const char* refusal;  // "" for none
  };
  for (const Case& c : {Case{json(), "field 'CenaManager.scarves': required field is missing"},
                        Case{-5, "field 'CenaManager.scarves'"}, Case{"77", "field 'CenaManager.scarves'"}}) {
    SCOPED_TRACE(c.price.dump());
    json scene = gameSceneWithScarves();
    json& prices = component(nodeAt(scene["nodes"], "Managers"), "CenaManager");
    if (c.price.is_null())
      prices.erase("scarves");
    else
      prices["scarves"] = c.price;
    testing_support::TestEngine game;
    try {
      game.engine().loader().buildFromText(scene.dump(), "GameScene.json");
      ADD_FAILURE() << "accepted";
    } catch (const platform::SceneError& e) {
      EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
    }
  }

  testing_support::TestEngine game;
  game.loadText(gameSceneWithScarves().dump());
  game.frames(1);
  const Coins before = CoinsManager::instance->curCoins;
  ASSERT_GE(before, 77);
  const std::string item = "MainDressUp/Scarves/Viewport/Content/Item02";
  EXPECT_EQ(game.text(item + "/LockItem/Price"), "77");
  game.run(
      "press MainCustomGirl/NextButton\nwait 1.5\n"
      "press MainDressUp/ScarvesButton\nwait 1.5\ntap 400 500\ntap 400 500\nwait 1.2\n"
      "press " +
      item +
      "/LockItem\nwait 1.2\nexpect text PurchaseDialog/PriceBox/Price \"77\"\n"
      "press PurchaseDialog/BuyButton\nwait 1.2");
  EXPECT_TRUE(game.store().hasKey("bracelet03 FFFFFFFF"));
  EXPECT_EQ(CoinsManager::instance->curCoins, before - 77);
}

// A resource root whose look catalogue is the game's plus the scarves' numbers, as the
// category's data would add them: the scarves' items are the bracelets'.
std::filesystem::path catalogueWithScarves() {
  const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "extra-category-resources";
  std::filesystem::create_directories(root / "resources/looks");
  std::istringstream shipped(
      testing_support::readFile(std::filesystem::path(MIRELLE_ASSETS_DIR) / "resources/looks/items.txt"));
  std::ofstream out(root / "resources/looks/items.txt");
  for (std::string line; std::getline(shipped, line);) {
    out << line << "\n";
    if (line.rfind("bracelets ", 0) == 0) out << "scarves " << line.substr(10) << "\n";
  }
  return root;
}

// Undo and the look code carry the new category as well: undo takes the scarf off and redo
// puts it back; the copied code names the scarf after the parts of the categories before it
// and pasting it puts the scarf back on; a code made before the category takes it off.
TEST(ExtraCategory, UndoAndLookCodesCarryTheNewCategory) {
  categories::ExtraRow scarves(kScarves);
  testing_support::TestEngine game(540, 960, {catalogueWithScarves()});
  game.loadText(gameSceneWithScarves().dump());
  game.frames(1);
  game.run(kWearAScarf);
  const std::string worn = kDressUp + "scarvesContainerDressUp";
  ASSERT_EQ(game.sprite(worn), "bracelet01");
  game.run("press MainDressUp/UndoButton\nframes 1");
  EXPECT_EQ(game.sprite(worn), "clear_texture") << "undo takes the scarf off";
  game.run("press MainDressUp/RedoButton\nframes 1");
  EXPECT_EQ(game.sprite(worn), "bracelet01");

  auto& clipboard = platform::clipboard(game.engine());
  game.run("call Managers GameManager.dressUpOver\ncall PhotoPanel/CopyCodeButton LookCodes.copyLookCode");
  const std::string code = clipboard.text();
  ASSERT_EQ(code.size(), lookcode::lengthOf(lookcode::kPartCount + 1)) << code;
  const auto parts = lookcode::decode(code, lookparts::count());
  ASSERT_TRUE(parts) << code;
  EXPECT_EQ(parts->back(), 1) << "the scarf's number in the catalogue";
  EXPECT_FALSE(lookcode::decode(code)) << "a game without the category refuses the code";

  game.run("call Managers GameManager.ClearDressUp");
  ASSERT_EQ(game.sprite(worn), "clear_texture");
  game.run("call DressLoading/PasteCodeButton LookCodes.pasteLookCode");
  EXPECT_EQ(game.sprite(worn), "bracelet01");
  EXPECT_EQ(game.sprite(worn + "/Image"), "bracelet01_gems");

  const lookcode::Parts older(parts->begin(), parts->end() - 1);
  clipboard.setText(lookcode::encode(older));
  game.run("call DressLoading/PasteCodeButton LookCodes.pasteLookCode");
  EXPECT_EQ(game.sprite(worn), "clear_texture") << "an older code says nothing of scarves: none worn";
}

}  // namespace
