/*
 * Tests the way from scene files to node trees: templates, imports and includes are expanded,
 * nodes are built on several threads, preloads run, and a finished scene replaces the current one.
 * Trees are turned into lists of text lines, so a built scene can be compared with a list written
 * by hand or with the plain expansion of the same file. Two component classes registered here
 * record what happens while fields are read; their records are static, so the tests that use them
 * clear them first. Faulty scenes must end in a SceneError whose text contains the expected part.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <mutex>

#include "platform/scene/LoadContext.h"
#include "platform/scene/Registration.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneExpansion.h"
#include "platform/scene/SceneLoader.h"
#include "support/Probe.h"
#include "support/Scenarios.h"
#include "support/TestEngine.h"

using platform::Node;
using testing_support::Probe;
using testing_support::TestEngine;

namespace {

// A field standing for a picture of that many pixels: reading it queues a preload of that
// cost, which notes when it ran.
struct Weight {
  int pixels = 0;
};

// Pixel counts in the order in which the jobs ran. As a static inside a function, the list is made
// on first use and then lives on across tests.
std::vector<int>& preloadsRun() {
  static std::vector<int> run;
  return run;
}

// A field that notes, when it is read, where its node stands and whether it is shown then:
// what a picture's field decides its preload by. Parts of a scene are read on several threads.
struct Seen {};

// Guards the list below while the field codec appends to it from the threads that read parts.
std::mutex seenMutex;
std::vector<std::string>& seenAtRead() {
  static std::vector<std::string> seen;
  return seen;
}

}  // namespace

// A specialisation has to stand in a namespace enclosing the template, so the unnamed namespace is
// closed above and opened again below. It must also come before the registration of SeenProbe,
// which makes use of it.
template <>
struct platform::FieldCodec<Seen> {
  // The JSON value is not looked at; the 1 written in the scenes is there just so that the field
  // is present and gets read.
  static void read(const nlohmann::json&, Seen&, const LoadContext& ctx) {
    std::lock_guard lock(seenMutex);
    // A node B1 under the inactive Mid is noted as "Mid/B1 hidden". This works only if the owner
    // already knows its final path and its ancestors' state while the fields are being read.
    seenAtRead().push_back(ctx.owner().path() + (ctx.owner().activeInHierarchy() ? " shown" : " hidden"));
  }
};

// Reading a weight does two things: it stores the number and queues a job with that number as its
// cost, so a test can see from the record how costs decide the order.
template <>
struct platform::FieldCodec<Weight> {
  static void read(const nlohmann::json& j, Weight& out, const LoadContext& ctx) {
    out.pixels = j.get<int>();
    // The job holds its own copy of the number, because it runs after this read and must not
    // depend on where the field lives by then.
    ctx.preload([pixels = out.pixels] { preloadsRun().push_back(pixels); }, static_cast<std::size_t>(out.pixels));
  }
};

namespace {

class WeightProbe : public platform::Component {
 public:
  Weight weight;
};
// Being an object at namespace scope, it registers the class before a test asks for "WeightProbe"
// by name in a scene.
const platform::Registration<WeightProbe> kWeightProbe("WeightProbe",
                                                       [](auto& c) { c.field("weight", &WeightProbe::weight); });

class SeenProbe : public platform::Component {
 public:
  Seen seen;
};
const platform::Registration<SeenProbe> kSeenProbe("SeenProbe", [](auto& c) { c.field("seen", &SeenProbe::seen); });

// Scene files written into a fresh folder, by name.
std::filesystem::path writeScene(const std::vector<std::pair<std::string, std::string>>& files) {
  auto folder = testing_support::freshFolder("scenes");
  for (const auto& [name, text] : files) {
    // Names may contain a folder, as in "parts/a.json", and an ofstream does not create folders,
    // so they are made first.
    std::filesystem::create_directories((folder / name).parent_path());
    // The stream is a temporary and closes at the end of the statement, so the text is fully
    // written before a loader opens the file.
    std::ofstream(folder / name) << text;
  }
  return folder;
}

// Every node of a list of trees, depth first, with its components' classes.
void describe(const platform::Node& node, std::vector<std::string>& out) {
  // A line is the path followed by the component classes in order, for example "Mid/B1 SeenProbe
  // Probe".
  std::string line = node.path();
  for (const auto& c : node.components()) line += " " + std::string(c->className());
  out.push_back(line);
  for (const auto& child : node.children()) describe(*child, out);
}

// The same of plain node descriptions, as a scene expanded on one thread gives them.
void describe(const nlohmann::json& node, const std::string& parent, std::vector<std::string>& out) {
  // Plain JSON knows no parent, so the path is put together on the way down. It must have the form
  // that Node::path() gives, with no slash in front of a root, or the two kinds of list could not
  // be compared.
  const std::string path =
      parent.empty() ? node["name"].get<std::string>() : parent + "/" + node["name"].get<std::string>();
  std::string line = path;
  for (const auto& c : node.value("components", nlohmann::json::array())) line += " " + c["type"].get<std::string>();
  out.push_back(line);
  // Expects an expanded node to have its children key even when it has no children: unlike value()
  // above, the const operator[] has no default for a missing key.
  for (const auto& child : node["children"]) describe(child, path, out);
}

std::vector<std::string> describeBuilt(const std::vector<std::unique_ptr<platform::Node>>& roots) {
  std::vector<std::string> out;
  for (const auto& root : roots) describe(*root, out);
  return out;
}

// Gives the reference for a threaded build: the file is parsed and expanded, but no node or
// component is made from it.
std::vector<std::string> describeExpanded(const std::filesystem::path& file) {
  std::vector<std::string> out;
  for (const auto& node : platform::SceneExpansion(file).expand(platform::parseSceneFile(file)))
    describe(node, "", out);
  return out;
}

// Included files are expanded and built on several threads, each into a stand-in for the
// node it goes under: their nodes must come out where they are written, see their place and
// whether they are shown while their fields are read, and reach each other by path.
TEST(SceneLoaderTest, IncludedFilesBuiltSideBySideLandWhereTheyAreWritten) {
  TestEngine game;
  // Includes stand before, between and after the nodes written in the file itself, and one lies
  // inside another included file, so a part placed in order of finishing would change the list.
  // The names are taken relative to the including file ("nested.json" is found in parts), and the
  // Row template of the top file can be used two includes further down.
  auto folder = writeScene({
      {"Top.json", R"({"templates": {"Row": {"node": {"name": "${name}", "components": [{"type": "Probe"}]}}},
        "nodes": [
          {"include": "parts/a.json"},
          {"name": "Mid", "active": false, "children": [
            {"name": "Own1"}, {"include": "parts/b.json"}, {"name": "Own2"}, {"include": "parts/c.json"}]},
          {"include": "parts/d.json"}]})"},
      {"parts/a.json", R"({"nodes": [{"name": "A1"}, {"name": "A2", "children": [{"include": "nested.json"}]}]})"},
      {"parts/nested.json", R"({"nodes": [{"template": "Row", "args": {"name": "Nested"}},
                                          {"name": "Seen", "components": [{"type": "SeenProbe", "seen": 1}]}]})"},
      {"parts/b.json", R"({"nodes": [
          {"name": "B1", "components": [{"type": "SeenProbe", "seen": 1}, {"type": "Probe", "target": "../Own1"}]},
          {"name": "B2"}]})"},
      {"parts/c.json", R"({"nodes": [{"name": "C1", "components": [{"type": "Probe", "target": "A2/Nested"}]}]})"},
      {"parts/d.json", R"({"nodes": [{"name": "D"}]})"},
  });
  platform::SceneLoader loader({folder});
  for (int run = 0; run < 5; ++run) {  // helpers take the parts in another order each time
    seenAtRead().clear();
    auto roots = loader.build("Top");
    const auto built = describeBuilt(roots);
    EXPECT_EQ(built, describeExpanded(folder / "Top.json"));
    // The list written by hand is checked as well, since the build and the expansion could agree
    // on the same wrong order.
    EXPECT_EQ(built, (std::vector<std::string>{"A1", "A2", "A2/Nested Probe", "A2/Seen SeenProbe", "Mid", "Mid/Own1",
                                               "Mid/B1 SeenProbe Probe", "Mid/B2", "Mid/Own2", "Mid/C1 Probe", "D"}));
    auto seen = seenAtRead();
    // The parts may be read in a different order from run to run; sorting leaves just what was
    // seen, not when.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"A2/Seen shown", "Mid/B1 hidden"}));
    // The roots are A1, A2, Mid and D, because the first include brings two nodes. So Mid is
    // number 2 and A2 number 1.
    Node& mid = *roots[2];
    // These two references leave the included file they are written in: B1 points at a sibling
    // from the including file, and C1 at a node from another include, by its path from the top of
    // the scene.
    EXPECT_EQ(mid.find("B1")->getComponent<Probe>()->target, mid.find("Own1"));
    EXPECT_EQ(mid.find("C1")->getComponent<Probe>()->target, roots[1]->find("Nested"));
    EXPECT_EQ(mid.find("B1")->parent(), &mid);
  }
}

// The game's own scene, built side by side, is the scene its files describe, node for node.
TEST(SceneLoaderTest, TheGameSceneBuiltSideBySideIsItsExpansionNodeForNode) {
  TestEngine game;
  const auto file = game.engine().loader().locate("GameScene");
  // Here there is no list to keep up to date: the expected side is worked out from the same files,
  // so the scene may change freely without breaking the test.
  EXPECT_EQ(describeBuilt(game.engine().loader().build("GameScene")), describeExpanded(file));
}

// Parts read on other threads fail as the scene read from top to bottom would: the first
// fault in the order written is the one reported.
TEST(SceneLoaderTest, TheFirstFaultInTheOrderWrittenIsReportedWhicheverThreadMetIt) {
  TestEngine game;
  const std::string typo = R"({"nodes": [{"name": "X", "components": [{"type": "Probe", "lable": 1}]}]})";
  const std::string fine = R"({"nodes": [{"name": "Fine"}]})";
  struct Case {
    const char* what;
    std::string top;
    std::string first, second;  // parts/first.json, parts/second.json
    const char* message;
  };
  // Where a case has two faults, the message belongs to the one written first. In the second case
  // the bad key follows the include, so the included file is named; in the third it comes before
  // the include and is named itself. In the last one the nested include under P comes before Bad,
  // although it lies one file deeper.
  const std::vector<Case> cases = {
      {"two included files fail", R"({"nodes": [{"include": "parts/first.json"}, {"include": "parts/second.json"}]})",
       typo, typo, "parts/first.json: node 'X'"},
      {"a node written after a failing include fails too",
       R"({"nodes": [{"name": "R", "children": [{"include": "parts/first.json"}, {"name": "Bad", "activ": 1}]}]})",
       typo, fine, "parts/first.json: node 'R/X'"},
      {"a node written before a failing include fails",
       R"({"nodes": [{"name": "R", "children": [{"name": "Bad", "activ": 1}, {"include": "parts/first.json"}]}]})",
       typo, fine, "node 'R/Bad': field 'activ'"},
      {"the second of two includes is no JSON",
       R"({"nodes": [{"include": "parts/first.json"}, {"include": "parts/second.json"}]})", fine, "{\"nodes\": [",
       "parts/second.json: not valid JSON"},
      {"an include nested in an include fails after its parent's own node",
       R"({"nodes": [{"include": "parts/first.json"}, {"include": "parts/second.json"}]})",
       R"({"nodes": [{"name": "P", "children": [{"include": "second.json"}]}, {"name": "Bad", "activ": 1}]})", typo,
       "parts/second.json: node 'P/X'"},
  };
  for (const auto& c : cases) {
    auto folder = writeScene({{"Top.json", c.top}, {"parts/first.json", c.first}, {"parts/second.json", c.second}});
    platform::SceneLoader loader({folder});
    // Threads may meet the faults in another order each time, so one good run would prove little.
    for (int run = 0; run < 3; ++run) {
      try {
        loader.build("Top");
        // ADD_FAILURE notes the failure and goes on to the other cases, where FAIL would leave the
        // test.
        ADD_FAILURE() << c.what << ": accepted";
      } catch (const platform::SceneError& e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
      }
    }
  }
}

TEST(SceneLoaderTest, TemplatesImportsAndIncludesExpandInPlace) {
  TestEngine game;
  game.load("TemplatesScene");
  auto& strip = game.node("Strip");
  // Five children means that template instances and included nodes stand directly under Strip,
  // with no extra node for the template or the include around them.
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

// A full-screen picture decoded last would keep a build waiting on one thread while the
// others stand idle: the largest begin first, equal ones in scene order.
TEST(SceneLoaderTest, PreloadsRunLargestFirst) {
  TestEngine game;
  preloadsRun().clear();
  // The heaviest node is second, so running the jobs in scene order would give 16, 2073600, 25600,
  // 16 and fail. The record is read right after the call, so the jobs must be finished when the
  // build returns.
  game.engine().loader().buildFromText(R"({"nodes": [
    {"name": "Small", "components": [{"type": "WeightProbe", "weight": 16}]},
    {"name": "Screen", "components": [{"type": "WeightProbe", "weight": 2073600}]},
    {"name": "Icon", "components": [{"type": "WeightProbe", "weight": 25600}]},
    {"name": "Other", "components": [{"type": "WeightProbe", "weight": 16}]}]})",
                                       "weights.json");
  EXPECT_EQ(preloadsRun(), (std::vector<int>{2073600, 25600, 16, 16}));
}

TEST(SceneLoaderTest, BackgroundLoadKeepsFramesRunningThenSwitchesKeepingKeptNodes) {
  TestEngine game;
  game.load("TemplatesScene");
  auto load = game.engine().loadSceneAsync("Second");
  while (!load->done()) game.frames(1);
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  // The tree is looked at one frame after done(), so the test does not ask for the switch to
  // happen in the very frame that completes the load.
  game.frames(1);
  EXPECT_EQ(game.tree().sceneName(), "Second");
  ASSERT_EQ(game.tree().roots().size(), 2u);
  EXPECT_EQ(game.tree().roots()[0]->name(), "Strip") << "kept alive across the load";
  EXPECT_EQ(game.tree().roots()[1]->name(), "SecondRoot");
}

TEST(SceneLoaderTest, APreparedBuildIsTakenOverByTheLoadOfThatSceneOnly) {
  TestEngine game;
  game.load("TemplatesScene");
  game.engine().prepareScene("Second");
  // The unrelated scene is asked for first, so a prepared build handed to whichever load comes
  // next would end up in the wrong place.
  auto other = game.engine().loadSceneAsync("TemplatesScene");
  auto load = game.engine().loadSceneAsync("Second");
  EXPECT_NE(other, load);
  while (!load->done() || !other->done()) game.frames(1);
  game.frames(1);
  // Both loads have finished by now, and the scene asked for last is the one that stays.
  EXPECT_EQ(game.tree().sceneName(), "Second");
  EXPECT_EQ(game.engine().loadSceneAsync("Second")->sceneName(), "Second") << "a fresh build once taken";
}

// One row of the two tables of faulty scenes below; the tests read it through GetParam().
struct BadScene {
  const char* what;
  // Holds the scene's text for SceneErrorTest, but the name of a scene to build for
  // SceneFileFaultTest.
  const char* json;
  const char* message;  // the error must contain this
};

// Test names may hold just letters, digits and underscores, so "not JSON" becomes "not_JSON". Two
// rows of one table must still differ after this change, because duplicate names are refused.
std::string caseName(const ::testing::TestParamInfo<BadScene>& info) {
  std::string name = info.param.what;
  // The cast matters for characters outside ASCII: isalnum is undefined for a negative char.
  for (auto& ch : name)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

class SceneErrorTest : public ::testing::TestWithParam<BadScene> {};

TEST_P(SceneErrorTest, RefusesTheFileNamingNodeAndField) {
  TestEngine game;
  const BadScene& bad = GetParam();
  // Just SceneError is caught, so any other exception type escapes and fails the test too.
  try {
    game.engine().loader().buildFromText(bad.json, "bad.json");
    FAIL() << bad.what << " was accepted";
  } catch (const platform::SceneError& e) {
    // The expected text is looked for anywhere in the message, so a row can leave out the parts it
    // does not care about.
    EXPECT_NE(std::string(e.what()).find(bad.message), std::string::npos) << e.what();
  }
}

// The messages lead to the exact spot: with [1, "two"] the second entry is wrong, so the field is
// "Probe.numbers[1]". Cycles are listed from the first template back to its repetition, as in A ->
// B -> A. The range rows use values their types cannot hold: 1e39 is above the largest float,
// about 3.4e38, and 3000000000 is above the largest 32-bit int, 2147483647.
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
        BadScene{"not JSON", R"({"nodes": [)", "bad.json: not valid JSON"},
        BadScene{
            "template using itself",
            R"({"templates": {"T": {"node": {"name": "a", "children": [{"template": "T"}]}}}, "nodes": [{"template": "T"}]})",
            "node 'a': field 'template': templates form a cycle: T -> T"},
        BadScene{
            "templates using each other",
            R"({"templates": {"A": {"node": {"template": "B"}}, "B": {"node": {"template": "A"}}}, "nodes": [{"template": "A"}]})",
            "templates form a cycle: A -> B -> A"},
        BadScene{"include leaving the folder", R"({"nodes": [{"include": "../../etc/x.json"}]})",
                 "field 'include': '../../etc/x.json' leaves the scene's folder"},
        BadScene{"absolute include", R"({"nodes": [{"include": "/etc/x.json"}]})",
                 "'/etc/x.json' leaves the scene's folder"},
        BadScene{"include that is no name", R"({"nodes": [{"include": 5}]})",
                 "field 'include': expected the file name"},
        BadScene{"template that is no name", R"({"nodes": [{"template": []}]})", "field 'template': expected the name"},
        BadScene{"args that are no object",
                 R"({"templates": {"T": {"node": {"name": "a"}}}, "nodes": [{"template": "T", "args": 1}]})",
                 "field 'args': expected an object"},
        BadScene{"children that are no list", R"({"nodes": [{"name": "A", "children": {"name": "B"}}]})",
                 "node 'A': field 'children': expected a list of nodes"},
        BadScene{"components that are no list", R"({"nodes": [{"name": "A", "components": {"type": "Probe"}}]})",
                 "node 'A': field 'components': expected a list"},
        BadScene{"keepAlive that is no flag", R"({"nodes": [{"name": "A", "keepAlive": 1}]})",
                 "node 'A': field 'keepAlive': expected true or false"},
        BadScene{"rect that is no object", R"({"nodes": [{"name": "A", "rect": [1, 2]}]})",
                 "node 'A': field 'rect': expected an object"},
        BadScene{"float out of range", R"({"nodes": [{"name": "A", "rect": {"pos": [1e39, 0]}}]})",
                 "field 'rect.pos': the number 1e+39 is out of range"},
        BadScene{"int out of range",
                 R"({"nodes": [{"name": "A", "components": [{"type": "Probe", "numbers": [3000000000]}]}]})",
                 "field 'Probe.numbers[0]': the number 3000000000 is out of range"},
        BadScene{"imports that are no list", R"({"imports": "x.json", "nodes": []})",
                 "field 'imports': expected a list"},
        BadScene{"nodes that are no list", R"({"nodes": {}})", "field 'nodes': expected a list of nodes"},
        BadScene{"an empty name", R"({"nodes": [{"name": ""}]})", "field 'name': every node needs a name"}),
    caseName);

TEST(SceneLoaderTest, DeepNestingIsRefusedBeforeItCanOverflowTheStack) {
  TestEngine game;
  const std::string tooDeep = "nest deeper than " + std::to_string(platform::kMaxJsonDepth) + " levels";
  // The brackets are never closed, so this is also broken JSON. Expecting the depth message means
  // that the depth must be checked on the way in, not after a complete parse.
  std::string deepJson(100000, '[');
  std::string deepNodes = R"({"nodes": [)";
  // A node adds two JSON levels, its object and its children list, so 2000 nodes come to about
  // 4000 levels.
  for (int i = 0; i < 2000; ++i) deepNodes += R"({"name": "n", "children": [)";
  // The middle text is well-formed, 150 lists inside one object, so depth is the one thing it can
  // be refused for.
  for (const auto& [text, message] : {std::pair<std::string, std::string>{deepJson, tooDeep},
                                      {R"({"nodes": )" + std::string(150, '[') + std::string(150, ']') + "}", tooDeep},
                                      {deepNodes +
                                           [] {
                                             std::string closing;
                                             // Closes the list and the object of the 2000 nodes;
                                             // the "]}" added after the call closes the outer
                                             // nodes list and the file's object.
                                             for (int i = 0; i < 2000; ++i) closing += "]}";
                                             return closing;
                                           }() +
                                           "]}",
                                       tooDeep}}) {
    try {
      game.engine().loader().buildFromText(text, "deep.json");
      ADD_FAILURE() << "a deep scene was accepted";
    } catch (const platform::SceneError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
  // Seventy templates, each holding the next: no cycle, but too deep.
  std::string chain = R"({"templates": {)";
  // T0 holds T1 and so on up to T69, which holds T70, a plain leaf. In the text the templates lie
  // side by side, so the JSON stays shallow and the depth appears only when they are expanded.
  for (int i = 0; i < 70; ++i) {
    if (i) chain += ',';
    chain += "\"T" + std::to_string(i) + R"(": {"node": {"name": "n", "children": [{"template": "T)" +
             std::to_string(i + 1) + R"("}]}})";
  }
  chain += R"(, "T70": {"node": {"name": "leaf"}}}, "nodes": [{"template": "T0"}]})";
  EXPECT_THROW(
      {
        try {
          game.engine().loader().buildFromText(chain, "chain.json");
        } catch (const platform::SceneError& e) {
          EXPECT_NE(std::string(e.what()).find("nest deeper than 64 levels"), std::string::npos) << e.what();
          // Thrown again so that EXPECT_THROW still sees the exception after its text was checked.
          throw;
        }
      },
      platform::SceneError);
}

// The node cap is the one that acts on nodes nested in one file: the JSON cap used to refuse
// fifty node levels first. A scene of 64 levels, each node with a component, loads; one more is refused.
TEST(SceneLoaderTest, NodesNestUpToTheNodeCapInOneFile) {
  TestEngine game;
  // Two JSON levels go to a node, and the component of the innermost one adds three more: its
  // list, its object and the numbers. If the JSON cap is lowered or the node cap raised without
  // regard to this, the JSON cap acts first and this test fails.
  auto nested = [](int levels) {
    std::string text = R"({"nodes": [)";
    for (int i = 0; i < levels; ++i)
      text += R"({"name": "n", "components": [{"type": "Probe", "numbers": [1, 2]}], "children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "]}";
  };
  // A chain of one node more than the cap still loads, as if the outermost node counted as depth
  // zero; the size is 1 because the rest hang below that single root.
  EXPECT_EQ(game.engine().loader().buildFromText(nested(platform::kMaxSceneNesting + 1), "deep.json").size(), 1u);
  try {
    game.engine().loader().buildFromText(nested(platform::kMaxSceneNesting + 2), "deeper.json");
    ADD_FAILURE() << "a scene deeper than the node cap was accepted";
  } catch (const platform::SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("nodes, includes and templates nest deeper than 64 levels"), std::string::npos)
        << e.what();
  }
}

// Scene files under tests/fixtures/scenes/faults, built by name.
class SceneFileFaultTest : public ::testing::TestWithParam<BadScene> {};

TEST_P(SceneFileFaultTest, NamesTheFileToEdit) {
  // The loader is used without an engine, with the faults folder as its one scene folder.
  platform::SceneLoader loader({std::filesystem::path(MIRELLE_TESTS_DIR) / "fixtures/scenes/faults"});
  const BadScene& bad = GetParam();
  try {
    loader.build(bad.json);
    FAIL() << bad.what << " was accepted";
  } catch (const platform::SceneError& e) {
    EXPECT_NE(std::string(e.what()).find(bad.message), std::string::npos) << e.what();
  }
}

// The file named first is the one to change. With two files including each other that is
// cycle_b.json, whose include leads back to cycle_a.json and closes the loop. The name
// "../faults/include_self" would arrive in the same folder again, so it is refused for its form
// and not for where it ends. For faults inside components, such as a carousel with one item, the
// field names the component alone.
INSTANTIATE_TEST_SUITE_P(
    Files, SceneFileFaultTest,
    ::testing::Values(
        BadScene{"a file including itself", "include_self",
                 "include_self.json: node 'Root': field 'include': includes form a cycle: include_self.json -> "
                 "include_self.json"},
        BadScene{"two files including each other", "include_cycle",
                 "cycle_b.json: node 'A': field 'include': includes form a cycle: cycle_a.json -> cycle_b.json -> "
                 "cycle_a.json"},
        BadScene{"a file importing itself", "import_cycle",
                 "imports form a cycle: imports_self.json -> imports_self.json"},
        BadScene{"a typo in an included file", "typo_in_include",
                 "faults/typo_part.json: node 'Root/Part': field 'Probe.lable': unknown field"},
        BadScene{"a typo in a template", "typo_in_template", "faults/typo_in_template.json, template 'Row' in "},
        BadScene{"a required field missing", "required_missing",
                 "faults/carousel_part.json: node 'Root/Dresses': field 'ScrollSnapManager.scrollContent': required "
                 "field is missing"},
        BadScene{"a carousel of one item", "carousel_one_item",
                 "carousel_one_item.json: node 'Root/Belts': field 'ScrollSnapManager': a carousel needs at least two "
                 "items to measure their spacing, it has 1"},
        BadScene{"a carousel item whose lock sign is renamed", "carousel_lock_renamed",
                 "carousel_lock_renamed.json: node 'Root/Belts': field 'ScrollSnapManager': item 'belt02' needs a "
                 "child \"LockItem\" with an Image and a Button"},
        BadScene{"a back-layer item without a picture", "back_item_without_image",
                 "back_item_without_image.json: node 'Root/ShoesBack': field 'ShoesBackground': back item 'back02' "
                 "has no Image"},
        BadScene{"a name that climbs out", "../faults/include_self", "so it stays inside the scene folders"},
        BadScene{"an absolute name", "/etc/passwd", "so it stays inside the scene folders"}),
    caseName);

// Inputs the scene fuzzer found; each must be refused with a SceneError, not crash.
TEST(SceneLoaderTest, FuzzFindingsAreRefusedAsSceneErrors) {
  TestEngine game;
  // Pairs of a fixture file and a part of its message; a new finding needs its file in the fixture
  // folder and a row here.
  const std::pair<const char*, const char*> findings[] = {
      {"number_overflow.json", "number overflow parsing"},  // json's out_of_range escaped the parse
  };
  for (const auto& [file, message] : findings) {
    const std::string text =
        testing_support::readFile(std::filesystem::path(MIRELLE_TESTS_DIR) / "fixtures/fuzz/scene" / file);
    // Empty text would be refused as well, but for another reason, so a fixture that was not read
    // properly is reported as such.
    ASSERT_FALSE(text.empty()) << file;
    try {
      game.engine().loader().buildFromText(text, file);
      ADD_FAILURE() << file << " was accepted";
    } catch (const platform::SceneError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

// The same scene is in the table above, which looks for the file and the name of the template
// being used. Here it is the file in which the template is written that must appear, together with
// the place of the instance, Root/R1.
TEST(SceneLoaderTest, ATemplateTypoNamesTheTemplateFileToo) {
  platform::SceneLoader loader({std::filesystem::path(MIRELLE_TESTS_DIR) / "fixtures/scenes/faults"});
  try {
    loader.build("typo_in_template");
    FAIL() << "accepted";
  } catch (const platform::SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("typo_templates.json: node 'Root/R1': field 'Probe.numbrs'"),
              std::string::npos)
        << e.what();
  }
}

TEST(SceneLoaderTest, ASceneThatFailsDuringPlayIsLoggedAndTheCurrentSceneGoesOn) {
  TestEngine game;
  game.load("TemplatesScene");
  // The two loads fail differently: the first scene has a fault in its content, the second is
  // refused for its name. Two frames follow a load so that its failure can come up before the next
  // command.
  game.run("load SelfIncluding\nframes 2\nload ../Second\nframes 2\n");
  // A failed load must leave the tree as it was, so the scene from before the script is still the
  // current one.
  EXPECT_EQ(game.tree().sceneName(), "TemplatesScene");
  game.run("expect log \"includes form a cycle\"\nexpect log \"stays inside the scene folders\"\n");
}

}  // namespace
