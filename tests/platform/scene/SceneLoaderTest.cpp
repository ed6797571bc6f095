#include <gtest/gtest.h>

#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

using testing_support::Probe;
using testing_support::TestEngine;

namespace {

TEST(SceneLoaderTest, TemplatesImportsAndIncludesExpandInPlace) {
  TestEngine game;
  game.load("TemplatesScene");
  auto& strip = game.node("Strip");
  ASSERT_EQ(strip.childCount(), 5u);
  std::vector<std::string> names;
  for (const auto& child : strip.children()) names.push_back(child->name());
  EXPECT_EQ(names, (std::vector<std::string>{"First", "Second", "Third", "FromInclude", "IncludedRow"}));
  auto* second = game.node("Strip/Second").getComponent<Probe>();
  EXPECT_EQ(second->label, "second");
  EXPECT_EQ(second->numbers, (std::vector<int>{5, 2})) << "a whole-string placeholder keeps the argument's type";
  EXPECT_EQ(game.node("Strip/Second").rect().anchoredPosition.x, 120) << "instance rect keys override the template's";
  EXPECT_EQ(game.node("Strip/Second").rect().sizeDelta.x, 100);
  EXPECT_EQ(game.node("Strip/First").getComponent<Probe>()->label, "row") << "defaults fill missing arguments";
  EXPECT_EQ(game.node("Strip/Third").getComponent<Probe>()->label, "shared-Third");
}

TEST(SceneLoaderTest, BackgroundLoadKeepsFramesRunningThenSwitchesKeepingKeptNodes) {
  TestEngine game;
  game.load("TemplatesScene");
  auto load = game.engine().loadSceneAsync("Second");
  while (!load->done()) game.frames(1);
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  game.frames(1);
  EXPECT_EQ(game.tree().sceneName(), "Second");
  ASSERT_EQ(game.tree().roots().size(), 2u);
  EXPECT_EQ(game.tree().roots()[0]->name(), "Strip") << "kept alive across the load";
  EXPECT_EQ(game.tree().roots()[1]->name(), "SecondRoot");
}

struct BadScene {
  const char* what;
  const char* json;
  const char* message;  // the error must contain this
};

class SceneErrorTest : public ::testing::TestWithParam<BadScene> {};

TEST_P(SceneErrorTest, RefusesTheFileNamingNodeAndField) {
  TestEngine game;
  const BadScene& bad = GetParam();
  try {
    game.engine().loader().buildFromText(bad.json, "bad.json");
    FAIL() << bad.what << " was accepted";
  } catch (const platform::SceneError& e) {
    EXPECT_NE(std::string(e.what()).find(bad.message), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneErrorTest,
    ::testing::Values(
        BadScene{"unknown component",
                 R"({"nodes": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
                 "bad.json: node 'A/B': field 'components[0]': unknown component class 'Nope'"},
        BadScene{"unknown field", R"({"nodes": [{"name": "A", "components": [{"type": "Probe", "lable": "x"}]}]})",
                 "node 'A': field 'Probe.lable': unknown field of 'Probe' (known: label"},
        BadScene{"wrong type",
                 R"({"nodes": [{"name": "A", "components": [{"type": "Probe", "numbers": [1, "two"]}]}]})",
                 "node 'A': field 'Probe.numbers[1]': expected a whole number, got string"},
        BadScene{"dangling reference",
                 R"({"nodes": [{"name": "A", "components": [{"type": "Probe", "target": "A/Missing"}]}]})",
                 "node 'A': field 'Probe.target': no node at path 'A/Missing'"},
        BadScene{"reference of the wrong kind",
                 R"({"nodes": [{"name": "A", "components": [{"type": "Probe", "peer": "B"}]}, {"name": "B"}]})",
                 "node 'A': field 'Probe.peer': node 'B' has no component of the referenced kind"},
        BadScene{
            "unknown operation",
            R"({"nodes": [{"name": "A", "components": [{"type": "Probe", "onPoke": [{"target": "A", "call": "Probe.Pong"}]}]}]})",
            "field 'Probe.onPoke[0]': class 'Probe' has no bindable operation 'Pong'"},
        BadScene{
            "argument of the wrong kind",
            R"({"nodes": [{"name": "A", "components": [{"type": "Probe", "onPoke": [{"target": "A", "call": "Probe.Hit", "arg": "x"}]}]}]})",
            "field 'Probe.onPoke[0]': expected a whole number"},
        BadScene{"missing template argument",
                 R"({"templates": {"T": {"node": {"name": "${name}"}}}, "nodes": [{"template": "T"}]})",
                 "template argument 'name' is not given"},
        BadScene{"unknown node key", R"({"nodes": [{"name": "A", "activ": false}]})",
                 "node 'A': field 'activ': unknown node key"},
        BadScene{"not JSON", R"({"nodes": [)", "bad.json: not valid JSON"}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (auto& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
