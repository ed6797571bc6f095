#include <gtest/gtest.h>

#include <string>

#include "editor/Buttons.h"
#include "platform/scene/Event.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Button.h"
#include "support/TestEngine.h"

namespace {

// A category button bound in scene data the way the game's scenes bind them.
std::string sceneWithButtonArgument(const std::string& arg) {
  return R"({"nodes": [{"name": "Managers", "components": [{"type": "GameManager"}]},
                       {"name": "DressesButton", "components": [{"type": "Button", "onClick": [
                         {"target": "Managers", "call": "GameManager.buttonClicked", "arg": )" +
         arg + "}]}]}]}";
}

// Scene data names a category button's value: the category's name, or the two choosers
// of the main screen by theirs. A number or a name of no chooser is refused at load with
// the file, the node and the field to change.
TEST(ButtonNames, TheSceneBindsCategoryButtonsByNameAndALoadRefusesAnythingElse) {
  struct Case {
    const char* arg;
    int value;            // the bound value; -1: refused
    const char* message;  // the refusal
  };
  for (const Case& c : {
           Case{R"("Dresses")", static_cast<int>(Buttons::dresses), ""},
           Case{R"("HairAccessories3Front")", static_cast<int>(Buttons::veil), ""},
           Case{R"("skintone")", static_cast<int>(Buttons::skintone), ""},
           Case{"13", -1,
                "buttons.json: node 'DressesButton': field 'Button.onClick[0]': operation 'buttonClicked' takes a "
                "name (a category's name, \"skintone\" or \"makeup\"), not 13"},
           Case{R"("Dress")", -1, "field 'Button.onClick[0]': operation 'buttonClicked' knows no name \"Dress\""},
           Case{R"("nextmain")", -1, "knows no name \"nextmain\""},
       }) {
    SCOPED_TRACE(c.arg);
    testing_support::TestEngine game;
    try {
      game.engine().loader().buildFromText(sceneWithButtonArgument(c.arg), "buttons.json");
      EXPECT_GE(c.value, 0) << "accepted";
    } catch (const platform::SceneError& e) {
      EXPECT_EQ(c.value, -1) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      continue;
    }
    game.loadText(sceneWithButtonArgument(c.arg));
    const auto& calls = game.node("DressesButton").getComponent<platform::Button>()->onClick().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<int>(calls[0].argument), c.value);
  }
}

}  // namespace
